#pragma once

// The full piggy bank is for sale for a limited time, after which the screens that show it empty it.
// A bank being bought keeps what it holds from Buy until its purchase is delivered, so that what the
// player paid for is what is paid out.
namespace piggy_sale {

bool frozen();
// The full bank's sale time has run out and no purchase holds the bank.
bool runOut();

} // namespace piggy_sale
