#include "customers/TPesquisaCliente.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace TPesquisaCliente {

namespace {

const QString kTelefoneVazio = u"(  )     -     "_s;

} // namespace

const QStringList &UFs()
{
    static const QStringList ufs = { u"EX"_s, u"TO"_s, u"SE"_s, u"SC"_s, u"RS"_s, u"RR"_s, u"RO"_s, u"RN"_s,
        u"RJ"_s, u"PR"_s, u"PI"_s, u"PE"_s, u"PB"_s, u"PA"_s, u"MT"_s, u"MS"_s, u"MG"_s, u"MA"_s, u"GO"_s,
        u"ES"_s, u"DF"_s, u"CE"_s, u"BA"_s, u"AP"_s, u"AM"_s, u"AL"_s, u"AC"_s, u"SP"_s };
    return ufs;
}

TItem CaixaSimplificada(
    TGroupBoxDinamico *&pCaixa, TPNEdit *&pConsulta, TPNButton *&pPesquisar, TPNButton *&pLimpar, int pAltura)
{
    const QString dica = u"Para melhor precisão da pesquisa, separe as palavras-chaves por vírgulas"_s;
    return Kit(pCaixa, u"GrpBoxDin_PesquisaSimples"_s)
        .Com([pAltura](TGroupBoxDinamico &pGrupo) {
            pGrupo.SetCaptionAberto(u"- Pesquisa Simplificada"_s);
            pGrupo.SetCaptionFechado(u"+ Pesquisa Simplificada"_s);
            pGrupo.SetTamanhoAberto(pAltura);
        })
        .Conteudo(Coluna {
            Linha {
                Kit(pConsulta, u"ED_Consulta"_s)
                    .Com([dica](TPNEdit &pEdit) { pEdit.setToolTip(dica); })
                    .Fator(1),
                Kit(pPesquisar, u"Btn_PesquisaSimples"_s).Texto(u"Pesquisar"_s),
                Kit(pLimpar, u"Btn_LimparPesquisaSimples"_s).Texto(u"Limpar Pesquisa [F4]"_s),
            },
            dica,
        });
}

void AlternarCaixas(TGroupBoxDinamico *pAvancada, TGroupBoxDinamico *pSimplificada)
{
    const auto alternar = [](TGroupBoxDinamico *pOutra, bool pAberta) {
        const TNotifyEvent abrir = std::exchange(pOutra->OnOpen, {});
        const TNotifyEvent fechar = std::exchange(pOutra->OnClose, {});
        pOutra->SetAberto(!pAberta);
        pOutra->OnOpen = abrir;
        pOutra->OnClose = fechar;
    };
    const std::pair<TGroupBoxDinamico *, TGroupBoxDinamico *> pares[]
        = { { pAvancada, pSimplificada }, { pSimplificada, pAvancada } };
    for (const auto &[caixa, outra] : pares) {
        caixa->OnOpen = [alternar, outra](QObject *) { alternar(outra, true); };
        caixa->OnClose = [alternar, outra](QObject *) { alternar(outra, false); };
    }
}

void AbrirModoConsulta(TGroupBoxDinamico *pSimplificada, QWidget *pConsulta, QWidget *pRazao)
{
    const bool simples = GSysCfg().Geral.CfgDefault().ModoConsulta == TModuloConsulta::TMdCns_Simplificada;
    pSimplificada->SetAberto(simples);
    TPN_Interface::SetFocus(simples ? pConsulta : pRazao);
}

void CaracteresCnpjCpf(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *, QChar &Key) {
        const bool aceita = Key == QChar(u'\b') || Key == u'-' || Key == u'.' || Key == u'/'
            || (Key.unicode() < 128 && Key.isLetterOrNumber());
        if (!aceita)
            Key = QChar();
    };
}

void FormatarCnpjCpf(TPNEdit &pEdit)
{
    const QString caracteres = TPN_String::GetNumbersAndLetters(pEdit.text());
    if (caracteres.size() == 11)
        pEdit.setText(TPN_Validacao::CPFSetMask(caracteres));
    else if (caracteres.size() == 14)
        pEdit.setText(TPN_Validacao::CNPJSetMask(caracteres));
}

void MascaraTelefone(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(u"!\\(99\\) 9999-99999;1; "_s);
    pEdit.setMaxLength(15);
}

QString Telefone(const TPNMaskEdit &pEdit)
{
    return pEdit.text() == kTelefoneVazio ? QString() : TPN_String::GetNumber(pEdit.text());
}

QStringList PalavrasChave(const QString &pTexto)
{
    if (pTexto.trimmed().isEmpty())
        return {};
    return pTexto.split(QRegularExpression(u"[, ]"_s));
}

} // namespace TPesquisaCliente
