#pragma once

// What a restore reports back: the employees of the restored operations database, of every status.
struct RestoreReport {
    int employeeCount = 0;
};
