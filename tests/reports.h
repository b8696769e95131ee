// The domain-error reports of a computation, recorded in order for a test to read.
#pragma once

#include "core/fpu.h"

#include <string>
#include <vector>

struct TRecordedReports : std::vector<std::string>, IDomainErrorSink {
    void ReportDomainError(const std::string& text) override { push_back(text); }
};
