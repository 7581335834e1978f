/*
 * Keeps the installed back-end as a process-wide pointer, without owning it.
 */
#include "platform/ISdkBackend.h"

namespace {

ISdkBackend* g_installed = nullptr;

}  // namespace

void ISdkBackend::Install(ISdkBackend* backend) { g_installed = backend; }

ISdkBackend* ISdkBackend::Installed() { return g_installed; }
