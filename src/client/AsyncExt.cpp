/*
 * Logs a repeated next call, which the walk's used flag drops.
 */
#include "client/AsyncExt.h"

#include "engine/core/Log.h"

void AsyncExt::ReportSecondNext() {
    Engine::Log::Warning("[AsyncExt] next called a second time; ignored");
}
