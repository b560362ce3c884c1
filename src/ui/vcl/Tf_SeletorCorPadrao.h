#pragma once
// The colour picker of screen legends and its per-user colour cache. For now only the cache's
// start-up exists: the lock and the empty cache (user id, then colour name, then colour); the
// palette dialog and the cache's reads and writes come with the legend links.

// Creates the lock and the cache, once; later calls keep both.
void IniciarCacheCores();
