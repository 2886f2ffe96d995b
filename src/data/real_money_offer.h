#pragma once

#include <functional>

/// Every buy button of a real-money offer goes through here, so this is the one place where a
/// store would take the payment. There is none: `grant` runs at once and the player counts as
/// having paid.
void BuyRealMoneyOffer(const std::function<void()>& grant);

/// Buys one of `ShopDataBalance::RubyBundleValues` and answers the rubies credited: double for the
/// player's first.
int BuyRubyPack(int pack);
