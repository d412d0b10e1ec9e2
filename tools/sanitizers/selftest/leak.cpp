// Leaks a block on purpose: the sanitizer check's self-test must see LeakSanitizer report it.
#include <cstdio>
#include <cstdlib>

int main()
{
    void *volatile block = std::malloc(4096);
    std::printf("leaking %p\n", block);
    block = nullptr;
    return 0;
}
