// Text benchmarks: the string pool against the C runtime heap, the Japanese converters
// against Windows' EUC-JP code page, and a ToUtf16 cache hit against a fresh conversion.
#include <stdio.h>

void PoolBench();
void JapaneseBench();
void ConversionCacheBench();

int main() {
    printf("text benchmarks (contenders alternate; best round of each; ratios from this run)\n\n");
    PoolBench();
    JapaneseBench();
    ConversionCacheBench();
    return 0;
}
