#include "lookup/TfCns_Generica.h"

#include "access/TPN_Mensagem.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSetModel.h"
#include "lookup/TFiltroPadrao.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

TfCns_Generica::TfCns_Generica(QWidget *AOwner, bool, const TAbsDataSetFiltroDinamico &)
    : TModal(AOwner)
{
    setObjectName(u"fCns_Generica"_s);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    FTransacao = new TAbsTransactionReadOnly(this);
    FQuery = new TAbsQuery(this);
    SetBancoDados(TBaseDadosPadrao::BD());
    FQuery->SetAbsTransaction(FTransacao);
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
    while (FTransacao->InTransaction())
        FTransacao->Rollback();
}

void TfCns_Generica::Configurar(const TConsultaDialogoDados &pDados)
{
    FDados = pDados;
}

void TfCns_Generica::SetAfterOpen(TDataSet::TDataSetNotifyEvent pAfterOpen)
{
    FQuery->AfterOpen = std::move(pAfterOpen);
}

void TfCns_Generica::SetFiltroPadrao(TFiltroPadrao *pFiltroPadrao)
{
    FFiltroPadrao = pFiltroPadrao;
}

void TfCns_Generica::SetBancoDados(TAbsDataBase *pBanco)
{
    FTransacao->SetAbsDataBase(pBanco);
    FQuery->SetAbsDataBase(pBanco);
}

TDataSet *TfCns_Generica::GetConsultaDataSet()
{
    return FQuery;
}

TAbsTransaction *TfCns_Generica::GetConsultaTransaction()
{
    return FTransacao;
}

void TfCns_Generica::SetLayout()
{
    SetCaption(u" "_s + FDados.Definicao.FormCaption);
    ConsultaAutomatica();
}

void TfCns_Generica::SetLayoutLazyLoad()
{
    ConsultaAutomatica();
}

// Each showing starts from no filter; a default filter is this showing's.
void TfCns_Generica::ConsultaAutomatica()
{
    FFiltroSelecionado = -1;
    FValorFiltro = TValorFiltro();
    if (!FDados.Filtros.isEmpty() && FFiltroPadrao) {
        AplicarFiltroPadrao();
        ExecutarConsulta();
    } else if (FDados.Filtros.isEmpty() || FDados.ConsultaAutomatico) {
        ExecutarConsulta();
    }
}

void TfCns_Generica::AplicarFiltroPadrao()
{
    FFiltroSelecionado = TConsultaCondicao::LocalizarFiltroPadrao(FDados.Filtros, *FFiltroPadrao);
    FValorFiltro = TConsultaCondicao::ValorDoFiltroPadrao(
        *FFiltroPadrao, FDados.Filtros[FFiltroSelecionado].TipoFiltro);
}

void TfCns_Generica::ExecutarConsulta()
{
    const TRegrasCondicao regras = TRegrasCondicao::Classica();
    const TConsultaFiltro *filtro = FFiltroSelecionado < 0 ? nullptr : &FDados.Filtros[FFiltroSelecionado];
    const TCondicaoConsulta condicao = TConsultaCondicao::Montar(
        FDados.Definicao.SQLFiltro, filtro, FValorFiltro, FDados.FiltroCmbBox, regras);
    if (!condicao.Pesquisar)
        return;
    vSQL = TConsultaCondicao::MontarSQL(FDados.Definicao, condicao.Filtro, regras);
    FQuery->Close();
    if (!FTransacao->InTransaction())
        FTransacao->StartTransaction();
    FQuery->SQL().SetText(vSQL);
    FQuery->Open();
    MostrarColunas();
    if (!FQuery->IsEmpty())
        DBGrid->selectRow(0);
}

// Only the definition's columns show, in its order, with its captions and widths.
void TfCns_Generica::MostrarColunas()
{
    for (int i = 0; i < FQuery->FieldCount(); ++i)
        FQuery->Fields(i)->SetVisible(false);
    for (const TConsultaColuna &coluna : std::as_const(FDados.Colunas)) {
        TField &campo = FQuery->FieldByName(coluna.Field);
        campo.SetVisible(true);
        campo.SetDisplayLabel(coluna.Caption);
    }
    QHeaderView *cabecalho = DBGrid->horizontalHeader();
    for (int visual = 0; visual < FDados.Colunas.size(); ++visual) {
        for (int coluna = 0; coluna < FModelo->columnCount(); ++coluna)
            if (FModelo->FieldOfColumn(coluna)->FieldName().compare(
                    FDados.Colunas[visual].Field, Qt::CaseInsensitive)
                == 0) {
                cabecalho->moveSection(cabecalho->visualIndex(coluna), visual);
                DBGrid->setColumnWidth(coluna, FDados.Colunas[visual].Width);
            }
    }
}

// The runner reads the choice from the dataset's current row.
void TfCns_Generica::ConfirmarLinha()
{
    if (!FQuery->Active() || FQuery->IsEmpty()) {
        TPN_Mensagem::Aviso(u"Não foi Selecionado nenhum registro!"_s, this);
        return;
    }
    if (const QModelIndex atual = DBGrid->currentIndex(); atual.isValid())
        FQuery->SetRecNo(atual.row() + 1);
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
