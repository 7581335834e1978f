#pragma once

#include <string_view>

#include "foundation/security/WWWForm.h"

// Form fields whose values (and, with the All form, names too) travel as default-key cipher
// text. A field whose encryption fails is left out rather than sent in the clear.
class WWWFormAESExtention {
public:
    static bool AddFieldAES(WWWForm& form, std::string_view field, std::string_view value);
    static bool AddFieldAESAll(WWWForm& form, std::string_view field, std::string_view value);
};
