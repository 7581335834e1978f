/*
 * Keeps the installed delivery as a non-owning process-wide pointer, so callers check Current for
 * null.
 */
#include "platform/IPurchaseDelivery.h"

namespace {

IPurchaseDelivery* g_delivery = nullptr;

}  // namespace

void IPurchaseDelivery::Install(IPurchaseDelivery* delivery) { g_delivery = delivery; }

IPurchaseDelivery* IPurchaseDelivery::Current() { return g_delivery; }
