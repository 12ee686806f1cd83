#pragma once

#include "models/signature_save_request.h"

#include <functional>

// Stores a captured signature (with its hash and audit row); a refusal is thrown to the caller.
using SignatureSaver = std::function<void(const SignatureSaveRequest &)>;
