#include "lookup/TfCns_Generica.h"

#include "access/TPN_Mensagem.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSetModel.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

TfCns_Generica::TfCns_Generica(const TConsultaGenerica &pConsulta, QWidget *AOwner)
    : TModal(AOwner)
    , FDefinicao(pConsulta.vDefinicao)
    , FColunas(pConsulta.Colunas())
    , FGetTexts(pConsulta.GetTexts())
{
    setObjectName(u"fCns_Generica"_s);
    SetCaption(u" "_s + FDefinicao.FormCaption);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    TAbsDataBase *banco = TBaseDadosPadrao::BD();
    FTransacao.reset(banco->GetNewAbsTransactionReadOnly());
    FQuery = new TAbsQuery(this);
    FQuery->SetAbsDataBase(banco);
    FQuery->SetAbsTransaction(FTransacao.get());
    FModelo = new TDataSetModel(FQuery, this);
    auto *layout = new QVBoxLayout(this);
    DBGrid = Criar<TPNGrid>(u"DBGrid"_s);
    DBGrid->setModel(FModelo);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGrid);
    resize(640, 420);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
}

// The query goes before its transaction, which the members would free first.
TfCns_Generica::~TfCns_Generica()
{
    DBGrid->setModel(nullptr);
    delete FModelo;
    FQuery->Close();
    delete FQuery;
    if (FTransacao->InTransaction())
        FTransacao->Rollback();
}

QString TfCns_Generica::MontarSQL() const
{
    QString sql = FDefinicao.SQLSelect;
    if (!FDefinicao.SQLFiltro.trimmed().isEmpty())
        sql += u"\r\nwhere "_s + FDefinicao.SQLFiltro;
    if (!FDefinicao.SQLAgrupamento.trimmed().isEmpty())
        sql += u"\r\ngroup by "_s + FDefinicao.SQLAgrupamento;
    if (!FDefinicao.SQLOrdem.trimmed().isEmpty())
        sql += u"\r\norder by "_s + FDefinicao.SQLOrdem;
    return sql;
}

void TfCns_Generica::ExecutarConsulta()
{
    FQuery->Close();
    if (!FTransacao->InTransaction())
        FTransacao->StartTransaction();
    FQuery->SQL().SetText(MontarSQL());
    FQuery->Open();
    for (const TGetTextRecord &registro : std::as_const(FGetTexts))
        FQuery->FieldByName(registro.Field).OnGetText = registro.FieldGetTextEvent;
    MostrarColunas();
    if (!FQuery->IsEmpty())
        DBGrid->selectRow(0);
}

// Only the definition's columns show, in its order, with its captions and widths.
void TfCns_Generica::MostrarColunas()
{
    for (int i = 0; i < FQuery->FieldCount(); ++i)
        FQuery->Fields(i)->SetVisible(false);
    for (const TConsultaColuna &coluna : std::as_const(FColunas)) {
        TField &campo = FQuery->FieldByName(coluna.Field);
        campo.SetVisible(true);
        campo.SetDisplayLabel(coluna.Caption);
    }
    QHeaderView *cabecalho = DBGrid->horizontalHeader();
    for (int visual = 0; visual < FColunas.size(); ++visual) {
        for (int coluna = 0; coluna < FModelo->columnCount(); ++coluna)
            if (FModelo->FieldOfColumn(coluna)->FieldName().compare(FColunas[visual].Field, Qt::CaseInsensitive) == 0) {
                cabecalho->moveSection(cabecalho->visualIndex(coluna), visual);
                DBGrid->setColumnWidth(coluna, FColunas[visual].Width);
            }
    }
}

Variant TfCns_Generica::Resultado() const
{
    if (!FQuery->Active() || FQuery->IsEmpty())
        return Variant();
    const QModelIndex atual = DBGrid->currentIndex();
    if (atual.isValid())
        FQuery->SetRecNo(atual.row() + 1);
    return FQuery->FieldByName(FDefinicao.FieldResult).AsVariant();
}

void TfCns_Generica::ConfirmarLinha()
{
    if (FQuery->IsEmpty()) {
        TPN_Mensagem::Aviso(u"Não foi Selecionado nenhum registro!"_s, this);
        return;
    }
    SetModalResult(mrOk);
}

void TfCns_Generica::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_RETURN && focusWidget() == DBGrid) {
        Key = 0;
        ConfirmarLinha();
        return;
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}
