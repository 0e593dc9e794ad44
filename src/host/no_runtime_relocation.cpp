// The C runtime's start-up code of a DLL applies "pseudo relocations" (data imported by
// automatic import) and, when one cannot be applied, prints a message and calls abort(),
// ending the host process. The plugin is linked with --disable-runtime-pseudo-reloc, so
// the linker refuses any reference that would need one and the list is always empty: this
// empty relocator stands in for the runtime's, which keeps abort() out of the plugin.
extern "C" void _pei386_runtime_relocator(void) {}
