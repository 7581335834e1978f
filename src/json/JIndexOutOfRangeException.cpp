/*
 * Builds the range error's message in a helper, because the base class takes the finished text in
 * its constructor.
 */
#include "json/JIndexOutOfRangeException.h"

namespace {

// Index 5 on a three-element array named "items" gives: Index 5 out of array range!
// (count=3,name="items")
std::string RangeMessage(long long index, int count, std::string_view name) {
    std::string message = "Index ";
    message += std::to_string(index);
    message += " out of array range! (count=";
    message += std::to_string(count);
    message += ",name=\"";
    message += name;
    message += "\")";
    return message;
}

}  // namespace

JIndexOutOfRangeException::JIndexOutOfRangeException(long long index, int count, std::string_view name)
    : JsonError(RangeMessage(index, count, name)) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const std::string& message) : JsonError(message) {}
