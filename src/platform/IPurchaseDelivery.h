#pragma once

class IAPProduct;

// Who hands the goods of a paid or restored product to the player: the shop, which knows what
// each product's entry holds. The purchase module calls it and writes the saved state right
// after, together with its mark that the order was delivered, so the goods must be in the game's
// state when Deliver returns, and nothing of them may be left for later. Without one installed,
// a purchase's own callback is the delivery, and an order left over from an earlier run waits.
class IPurchaseDelivery {
public:
    enum class Source {
        Purchase,      // paid just now
        Redelivery,    // paid in an earlier run that ended before its goods were delivered
        Restore,       // reported as owned by a restore
        Subscription,  // reported as running by a subscription check
    };

    virtual ~IPurchaseDelivery() = default;

    // The caller keeps ownership; null removes it.
    static void Install(IPurchaseDelivery* delivery);
    // Null when nobody is installed.
    static IPurchaseDelivery* Current();

    virtual void Deliver(const IAPProduct& product, Source source) = 0;
};
