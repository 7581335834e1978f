/*
 * Composes the messages for operations a token's kind does not support and for values that cannot
 * become tokens.
 */
#include "json/JInvalidTypeException.h"

namespace {

std::string OperationMessage(std::string_view operation, JType type, std::string_view name) {
    std::string message = "Try to do ";
    message += operation;
    message += "() on ";
    message += JTypeName(type);
    message += " token! (name=\"";
    message += name;
    message += "\")";
    return message;
}

}  // namespace

// The operation is passed without parentheses, since the helper appends "()" to it.
JInvalidTypeException::JInvalidTypeException(std::string_view operation, JType type, std::string_view name)
    : JsonError(OperationMessage(operation, type, name)) {}

JInvalidTypeException::JInvalidTypeException(const std::string& message) : JsonError(message) {}

// Returns the exception instead of throwing it, so the caller writes the throw. An empty valueType
// reads "Can not cast from null to JToken!".
JInvalidTypeException JInvalidTypeException::CastFrom(std::string_view valueType) {
    std::string message = "Can not cast from ";
    message += valueType.empty() ? std::string_view("null") : valueType;
    message += " to JToken!";
    return JInvalidTypeException(message);
}
