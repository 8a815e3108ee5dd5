# A table with late surrender: the trainer's options file says so.
mkdir -p "$work/data/kelvane-blackjack"
printf 'surrender=late\r\n' >"$work/data/kelvane-blackjack/trainer.ini"
