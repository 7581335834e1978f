#pragma once
// Forced into every file of the fuzz build: clang 14 does not deduce the template arguments of
// an aggregate (g++ does), so the data records' field lists need this guide to compile.
#include <string_view>

#include "client/DataField.h"

template <class Record, class Value>
DataField(std::string_view, Value Record::*) -> DataField<Record, Value>;
