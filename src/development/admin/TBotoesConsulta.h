#pragma once
// What the administration's query screens share: "Pesquisar" and "Limpar Pesquisa [F4]" wired
// through their OnClick, and the screen's keys (F4 among them) by the toolkit's key protocol.

#include <functional>

class TPNButton;
class TPNForm;

namespace TBotoesConsulta {

void Ligar(TPNForm &pTela, TPNButton *pPesquisar, TPNButton *pLimpar, std::function<void()> pPesquisa,
    std::function<void()> pLimpeza);

} // namespace TBotoesConsulta
