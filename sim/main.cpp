#include <cstdio>

int main()
{
    std::puts("usage: kelvane-sim [--rounds N] [--seed S] [--threads T] [--settings FILE] [--strategy FILE] "
              "[--seats SPEC] [--json]");
    return 0;
}
