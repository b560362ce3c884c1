// Carries the shared precompiled header that the other targets reuse.
