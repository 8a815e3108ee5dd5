# House rules with early surrender, kept in the trainer's options.
mkdir -p "$work/data/kelvane-blackjack"
printf 'surrender=early\r\n' >"$work/data/kelvane-blackjack/trainer.ini"
