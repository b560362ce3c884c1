#include "development/tasks/TListaPaineis.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"

#include <QFormLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void MostrarLinhas(TPNScrollBox &pLista, TDataSet &pLinhas, const QString &pNomePainel,
    const std::function<void(TPNPanel &, QFormLayout &, const TDataSet &)> &pMontar)
{
    delete pLista.takeWidget();
    auto *conteudo = new QWidget;
    conteudo->setObjectName(u"Pn_Linhas"_s);
    auto *coluna = new QVBoxLayout(conteudo);
    if (pLinhas.Active()) {
        for (pLinhas.First(); !pLinhas.Eof(); pLinhas.Next()) {
            auto *painel = new TPNPanel(conteudo);
            painel->setObjectName(pNomePainel);
            painel->setFrameShape(QFrame::StyledPanel);
            pMontar(*painel, *new QFormLayout(painel), pLinhas);
            coluna->addWidget(painel);
        }
        pLinhas.First();
    }
    coluna->addStretch(1);
    pLista.setWidgetResizable(true);
    pLista.setWidget(conteudo);
}

TPNLabel *RotuloDoCampo(TPNPanel &pPainel, const TDataSet &pLinha, const QString &pCampo)
{
    auto *rotulo = new TPNLabel(&pPainel);
    rotulo->setObjectName(u"Lbl_"_s + pCampo);
    rotulo->setText(pLinha.FieldByName(pCampo).DisplayText());
    return rotulo;
}
