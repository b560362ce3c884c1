#include "billing/fees/TfOtr_ConfirmaMensalidade.h"

#include "billing/TCad_ClienteMensalidade.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsDtSrc.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QStringList kSoLeitura = { u"DESCRICAO"_s, u"REPRESENTANTE"_s };

// The columns the user may not change are shaded.
class TColunaFixa : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndex) const override
    {
        QStyledItemDelegate::initStyleOption(pOpcao, pIndex);
        pOpcao->backgroundBrush = QColor(224, 224, 224);
    }
};

} // namespace

TfOtr_ConfirmaMensalidade::TfOtr_ConfirmaMensalidade(
    QWidget *aOwner, TCad_Cliente &vCadCliente, TDtSetTemp &vDtSet, TAbsDtSrc &vDtSrc)
    : TModal(aOwner)
    , FCadCliente(vCadCliente)
    , FDtSet(vDtSet)
{
    setObjectName(u"fOtr_ConfirmaMensalidade"_s);
    SetCaption(u"Confirmação Cadastro de Mensalidade"_s);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    resize(1000, 420);
    Lbl_Titulo1 = Criar<TPNLabel>(u"Lbl_Titulo1"_s);
    Lbl_Titulo1->setText(
        u"As mensalidades que possuiam parcelas com data de vencimento menor que o dia de hoje "
        "estão listadas aqui para realizar novo cadastro, sendo possível fazer a alteração "
        "necessária"_s);
    Lbl_Titulo2 = Criar<TPNLabel>(u"Lbl_Titulo2"_s);
    Lbl_Titulo2->setText(
        u"antes da confirmação. Por padrão foram mantidos os mesmos dados, somente a data início "
        "e data contrato serviço foram alteradas para o dia de hoje."_s);
    DBGrd_Mensalidades = Criar<TPNGrid>(u"DBGrd_Mensalidades"_s);
    // Edited in place: the set-up gives a grid of this tag its editing options.
    DBGrd_Mensalidades->SetTag(1);
    Btn_Confirmar = Criar<TPNButton>(u"Btn_Confirmar"_s);
    Btn_Confirmar->setText(u"Confirmar [F10]"_s);
    Btn_Cancelar = Criar<TPNButton>(u"Btn_Cancelar"_s);
    Btn_Cancelar->setText(u"Cancelar [F9]"_s);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Btn_Confirmar);
    botoes->addWidget(Btn_Cancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Titulo1);
    layout->addWidget(Lbl_Titulo2);
    layout->addWidget(DBGrd_Mensalidades, 1);
    layout->addLayout(botoes);

    TPN_Interface::SetupInterface(this);
    for (const QString &campo : kSoLeitura)
        FDtSet.FieldByName(campo).SetReadOnly(true);
    const QList<TPNGridColuna> colunas = { { u"DESCRICAO"_s, u"Serviço"_s, 200 },
        { u"REPRESENTANTE"_s, u"Representante"_s, 150 }, { u"PERC_COMISSAO"_s, u"Perct Repasse"_s, 80 },
        { u"DATA_INICIO"_s, u"Data Inicio"_s, 85 }, { u"DATA_CONTRATO"_s, u"Data Contrato Serviço"_s, 120 },
        { u"VALOR"_s, u"Valor"_s, 80 }, { u"VALOR_IMPLANTACAO"_s, u"Valor Implantação"_s, 100 },
        { u"MENSALIDADE_DIA_VENCTO"_s, u"Dia Vencto Mensalidade"_s, 120 },
        { u"DATA_PROXIMO_REAJUSTE"_s, u"Próximo Reajuste"_s, 100 } };
    QStringList campos;
    for (const TPNGridColuna &coluna : colunas)
        campos << coluna.FieldName;
    TPN_Interface::SetField(&vDtSrc, campos, DBGrd_Mensalidades);
    TPNGridDataLink *link = TPNGridDataLink::De(DBGrd_Mensalidades);
    link->DefinirColunas(colunas);
    auto *fixa = new TColunaFixa(DBGrd_Mensalidades);
    for (const QString &campo : kSoLeitura)
        DBGrd_Mensalidades->setItemDelegateForColumn(link->ColunaDoCampo(campo), fixa);
    // The columns keep their places.
    DBGrd_Mensalidades->horizontalHeader()->setSectionsMovable(false);

    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Confirmar, Btn_Cancelar);
    };
    Btn_Confirmar->OnClick = [this](QObject *) { ExecutarProtegido(this, [this] { Btn_ConfirmarClick(); }); };
    Btn_Cancelar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
}

// A fee refused by its rules stops the confirmation and takes back what this click added, so
// that a corrected confirmation adds every fee once.
void TfOtr_ConfirmaMensalidade::Btn_ConfirmarClick()
{
    if (FDtSet.State() == dsEdit || FDtSet.State() == dsInsert)
        FDtSet.Post();
    std::unique_ptr<TBaseSistema> novas(
        TBaseSistema::Create<TCad_ClienteMensalidadeIndeterminado>(&FCadCliente));
    for (FDtSet.First(); !FDtSet.Eof(); FDtSet.Next()) {
        novas->Incluir();
        CopiarLinha(*novas);
        novas->Gravar();
    }
    novas.release();
    SetModalResult(mrOk);
}

void TfOtr_ConfirmaMensalidade::CopiarLinha(TBaseSistema &pNovas)
{
    TAbsDtSet &destino = *pNovas.DtSet();
    destino.SetStatus(DtSetSt_Handling);
    const auto navegar = qScopeGuard([&destino] { destino.SetStatus(DtSetSt_Browsing); });
    for (int i = 0; i < FDtSet.FieldCount(); ++i) {
        const TField *origem = FDtSet.Fields(i);
        if (kSoLeitura.contains(origem->FieldName(), Qt::CaseInsensitive))
            continue;
        TField *campo = pNovas.Campo(origem->FieldName());
        const TField::TFieldNotifyEvent alterado
            = std::exchange(campo->OnChange, TField::TFieldNotifyEvent());
        const auto religar = qScopeGuard([campo, &alterado] { campo->OnChange = alterado; });
        campo->SetAsVariant(origem->AsVariant());
    }
}
