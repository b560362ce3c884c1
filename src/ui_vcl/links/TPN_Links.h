#pragma once
// Puts the link decorators into the toolkit: the binder's factories (record and telephone
// links), the deferred memo and legend links of the set-up walk, their immediate creation for
// screens created through the toolkit, the resize hook, and the legend colour handlers.
// TPN_Interface::INICIALIZAR calls it.

void InstalarLinks();
