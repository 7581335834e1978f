/*
 * Maps each token kind to the fixed English name that messages show, giving "None" for numbers
 * outside the enumeration.
 */
#include "json/JType.h"

std::string_view JTypeName(JType type) {
    switch (type) {
        case JType::None: return "None";
        case JType::Null: return "Null";
        case JType::Bool: return "Bool";
        case JType::Number: return "Number";
        case JType::String: return "String";
        case JType::Object: return "Object";
        case JType::Array: return "Array";
    }
    return "None";
}
