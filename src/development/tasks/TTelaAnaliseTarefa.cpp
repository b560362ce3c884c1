#include "development/tasks/TTelaAnaliseTarefa.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TListaPaineis.h"
#include "development/tasks/TOtr_AnaliseTarefa.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

#include <QFormLayout>

using namespace Qt::StringLiterals;

namespace TTelaAnaliseTarefa {

const QStringList &Dificuldades()
{
    static const QStringList dificuldades { u"1"_s, u"3"_s, u"5"_s, u"8"_s, u"13"_s, u"21"_s, u"34"_s };
    return dificuldades;
}

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

TPN_Layout::TItem CodigoENome(TPN_Layout::TKit<TPNLabel> pCodigo, TPN_Layout::TKit<TPNLabel> pNome)
{
    return TPN_Layout::Linha { pCodigo, pNome.Fator(1) };
}

void Ligar(TAbsDtSrc *pOrigem, std::initializer_list<std::pair<QWidget *, const char *>> pCampos)
{
    for (const auto &[controle, campo] : pCampos)
        TPN_Interface::SetField(pOrigem, { QString::fromLatin1(campo) }, controle);
}

void Reexibir(std::initializer_list<QWidget *> pControles)
{
    for (QWidget *controle : pControles)
        if (TPNFieldDataLink *link = TPNFieldDataLink::De(controle))
            link->Refresh();
}

void MostrarHistorico(TPNScrollBox &pLista, TDataSet &pItens)
{
    MostrarLinhas(pLista, pItens, u"Pnl_Historico"_s,
        [](TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha) {
            pCampos.addRow(u"Status"_s, RotuloDoCampo(pPainel, pLinha, u"STATUS"_s));
            pCampos.addRow(u"Solicitado por"_s, RotuloDoCampo(pPainel, pLinha, u"SOLICITADOR"_s));
            pCampos.addRow(QString(), RotuloDoCampo(pPainel, pLinha, u"DATA_SOLICITACAO"_s));
            pCampos.addRow(u"Analisado por"_s, RotuloDoCampo(pPainel, pLinha, u"ANALISTA"_s));
            pCampos.addRow(QString(), RotuloDoCampo(pPainel, pLinha, u"DATA_ANALISE"_s));
            auto *texto = new TPNMemo(&pPainel);
            texto->setObjectName(u"Mmo_SolicitacaoAnalise"_s);
            texto->setReadOnly(true);
            texto->setPlainText(pLinha.FieldByName(u"SOLICITACAO_ANALISE"_s).AsString());
            pCampos.addRow(texto);
        });
}

void PreencherDesenvolvedores(TPNComboBox &pCombo, int pEquipe)
{
    pCombo.clear();
    for (const TOtr_AnaliseTarefa::TDesenvolvedor &dev : TOtr_AnaliseTarefa::Desenvolvedores(pEquipe))
        pCombo.addItem(dev.Nome, dev.ID);
    pCombo.setCurrentIndex(-1);
}

} // namespace TTelaAnaliseTarefa
