#include "development/admin/TBotoesConsulta.h"

#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

namespace TBotoesConsulta {

void Ligar(TPNForm &pTela, TPNButton *pPesquisar, TPNButton *pLimpar, std::function<void()> pPesquisa,
    std::function<void()> pLimpeza)
{
    TPN_Botao::LigarClique(pPesquisar, &pTela, std::move(pPesquisa));
    TPN_Botao::LigarClique(pLimpar, &pTela, std::move(pLimpeza));
    TPNForm *tela = &pTela;
    pTela.OnKeyDown = [tela, pLimpar](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(tela, [&] {
            TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr, pLimpar);
        });
    };
}

} // namespace TBotoesConsulta
