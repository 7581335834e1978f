/*
 * Answers from a replaceable provider function, and with true while that function is empty.
 */
#include "platform/NetworkReachability.h"

#include <utility>

namespace {

NetworkReachability::Provider& CurrentProvider() {
    // Built at first use, so a provider can be set even during static initialisation.
    static NetworkReachability::Provider provider;
    return provider;
}

}  // namespace

bool NetworkReachability::IsReachable() {
    const Provider& provider = CurrentProvider();
    return provider ? provider() : true;
}

void NetworkReachability::SetProvider(Provider provider) { CurrentProvider() = std::move(provider); }
