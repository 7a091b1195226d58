/*
 * Keeps orders in the payments table and renders their checkout page. Create stores an order, Find
 * reads it back, and Complete credits the player through Profiles and marks the order paid.
 * Complete needs its caller's transaction to keep those two writes together.
 */
#include "backend/Payments.h"

#include <fmt/format.h>

#include "backend/Secrets.h"

namespace Wavebreak::Backend {
namespace {

// The placeholders take the chips, the price and then the form or the receipt. As this is a format
// string, a literal brace added to it must be doubled.
constexpr const char* kPage = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Wavebreak test checkout</title>
<body style="font:20px sans-serif;background:#141b33;color:#fff;text-align:center;padding:3em 1em">
<h1>Wavebreak test checkout</h1>
<p style="color:#ffc83c"><b>This page takes no money.</b><br><span lang="ru">Эта страница не списывает деньги.</span>
<h2>{} chips for {}</h2>
{}
</body></html>
)";
// Without an action, the form posts to the page's own address, which brings the call back to
// Api::Checkout.
constexpr const char* kConfirmForm =
    R"(<form method="post"><button style="font:inherit;padding:.7em 2em">Confirm / Подтвердить</button></form>)";
constexpr const char* kReceipt = "<p>Done: go back to the game.<br>Готово: вернитесь в игру.";

}  // namespace

std::string Payments::Create(const Payment& order) {
    std::string hash = RandomSecret();
    // `paid` is left to its default of 0, whatever the order says.
    database.Run("INSERT INTO payments (hash, player, chips, price) VALUES (?, ?, ?, ?)",
                 {hash, AsValue(order.player), order.chips, order.price});
    return hash;
}

std::optional<Payment> Payments::Find(const std::string& hash) {
    const auto row = database.Run("SELECT player, chips, price, paid FROM payments WHERE hash = ?", {hash});
    if (!row) return std::nullopt;
    return Payment{PlayerId{row->Number(0)}, row->Number(1), row->Text(2), row->Number(3) != 0};
}

void Payments::Complete(const std::string& hash) {
    const auto payment = Find(hash);
    if (!payment || payment->paid) return;
    // If the new balance would be out of range, this throws before the order is marked, so it
    // stays unpaid.
    profiles.Change(payment->player, "MONEY", payment->chips);
    database.Run("UPDATE payments SET paid = 1 WHERE hash = ?", {hash});
}

std::string CheckoutPage(const Payment& payment) {
    return fmt::format(kPage, payment.chips, payment.price, payment.paid ? kReceipt : kConfirmForm);
}

}  // namespace Wavebreak::Backend
