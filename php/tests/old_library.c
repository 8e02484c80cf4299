/* A libnumvox of before numvox_spell, as far as the loader can tell. */
const char *numvox_version(void) { return "1.1.1"; }
