#pragma once

#include "db/sql_row.h"
#include "models/approval_request.h"
#include "models/employment_contract.h"
#include "models/evaluation.h"
#include "models/evaluation_criterion.h"
#include "models/evaluation_cycle.h"
#include "models/evaluation_score.h"

// Rows of the contract, evaluation and approval tables to records. NULL columns take the
// table's defaults; joined names are read when the select carries them.
class PersonnelDocRowMapper {
public:
    PersonnelDocRowMapper() = delete;

    static EmploymentContract contract(const SqlRow &row);
    static EvaluationCycle cycle(const SqlRow &row);
    static EvaluationCriterion criterion(const SqlRow &row);
    static Evaluation evaluation(const SqlRow &row);
    static EvaluationScore score(const SqlRow &row);
    static ApprovalRequest approval(const SqlRow &row);
};
