# A progress history that is not a database: the program sets it aside.
mkdir -p "$work/data/kelvane-blackjack"
head -c 4096 /dev/zero | tr '\0' '#' >"$work/data/kelvane-blackjack/progress.sqlite"
