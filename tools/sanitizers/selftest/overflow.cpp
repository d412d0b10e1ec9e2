// Writes past the end of a heap block of 16 bytes when asked to write more than 16: the sanitizer
// check's self-test must see AddressSanitizer report it (and nothing for a write that fits).
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    const int size = argc > 1 ? std::atoi(argv[1]) : 64;
    char *block = static_cast<char *>(std::malloc(16));
    std::memset(block, 'x', size_t(size));
    const int last = block[size - 1];
    std::free(block);
    return last == 'x' ? 0 : 1;
}
