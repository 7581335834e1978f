/*
 * Builds the error line for a failed callback and logs it, naming the node only when one is given.
 */
#include "engine/core/Guard.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Engine {

void ReportCallbackFailure(std::string_view what, const Node* where, const char* message) {
    std::string line = "[Engine] ";
    line += what;
    if (where) {
        line += " of ";
        line += where->Path();
    }
    line += " failed: ";
    // Appending a null pointer would be undefined.
    line += message ? message : "";
    Log::Error(line);
}

}  // namespace Engine
