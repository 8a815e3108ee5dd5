# The notice that the progress history was set aside. Start Game has brought
# the bet dialog up in the middle of the table, so the notice is moved above
# it to be seen whole.
sleep 1
for id in $(xdotool search --onlyvisible --name '^Kelvane BlackJack$' 2>/dev/null); do
    if [[ "$id" != "$table" ]]; then
        xdotool windowmove "$id" 250 150 2>/dev/null || true
    fi
done
sleep 1
