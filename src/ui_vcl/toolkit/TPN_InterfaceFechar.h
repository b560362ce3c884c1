#pragma once
// Closing a screen as the close key does: the screen may refuse; its page controls go back to
// the first page, its record objects are emptied (except on the parameters screen), its own
// F4 clears its search, and it closes. The platform's "cannot hide an MDI child form" is no
// failure; any other error reaches the caller.

class TPNForm;

void FecharTelaComoEsc(TPNForm *pForm);
