#include "data/TBaseSelecao.h"

#include "data/TAbsLoader.h"
#include "data/TBasePesquisa.h"
#include "data/TDtSetTemp.h"

#include <QScopeGuard>
#include <vector>

const QString TBaseSelecaoCursor::Selecionado = QStringLiteral("Selecionado");

TBaseSelecaoCursor::TBaseSelecaoCursor(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
    , FDtSet(new TDtSetTemp(this))
    , FDtSrc(new TAbsDtSrc(this))
{
}

TBaseSelecaoCursor::~TBaseSelecaoCursor() = default;

void TBaseSelecaoCursor::AfterConstruction()
{
    FSelecionadoCount = 0;
    FEmptyDtSetBeforeLoad = true;
    FDtSrc->SetDataSet(FDtSet);
    FDtSet->FieldDefs().Add(Selecionado, ftBoolean, 0, false);
    // The set's fields are made again at every open; the handler goes with each new field.
    FDtSet->AfterOpen = [this](TDataSet *) { LigarSelecionado(); };
    FDtSet->CreateDataSet();
    // A new row starts unticked rather than Null, so that the unticked filter shows it.
    FDtSet->OnNewRecord = [this](TDataSet *) {
        FIniciandoLinha = true;
        const auto fim = qScopeGuard([this] { FIniciandoLinha = false; });
        FDtSet->FieldByName(Selecionado).SetAsBoolean(false);
    };
    FDtSet->BeforeDelete = [this](TDataSet *) {
        if (RegistroSelecionado())
            MarcaDesmarca();
    };
}

void TBaseSelecaoCursor::LigarSelecionado()
{
    if (TField *campo = FDtSet->FindField(Selecionado))
        campo->OnChange = [this](TField *pField) {
            if (!FIniciandoLinha)
                SelecionadoChange(pField);
        };
}

TField *TBaseSelecaoCursor::Campo(const QString &pFieldName)
{
    return FDtSet->FindField(pFieldName);
}

void TBaseSelecaoCursor::AvisarContagem(int pCountOld, int pCountNew)
{
    if (FOnCountChange)
        FOnCountChange(this, pCountOld, pCountNew);
}

void TBaseSelecaoCursor::SelecionadoChange(TField *pField)
{
    const int antes = FSelecionadoCount;
    if (pField->AsBoolean())
        ++FSelecionadoCount;
    else if (FSelecionadoCount >= 1)
        --FSelecionadoCount;
    else
        return;
    AvisarContagem(antes, FSelecionadoCount);
}

void TBaseSelecaoCursor::Abrir()
{
    Fechar();
}

void TBaseSelecaoCursor::LoadFromDB()
{
    FDtSet->ClearIndex();
    const QString sql = RetornaSQLSelecao();
    if (FEmptyDtSetBeforeLoad)
        Fechar();
    TAbsLoader::LoadToDtSet(sql, FDtSet, FTransaction);
    AvisarContagem(FSelecionadoCount, FSelecionadoCount);
}

void TBaseSelecaoCursor::Fechar()
{
    FDtSet->ClearIndex();
    FSelecionadoCount = 0;
    FDtSet->EmptyDataSet();
    LimpaFiltro();
    AvisarContagem(0, 0);
}

void TBaseSelecaoCursor::MarcaDesmarca()
{
    if (FDtSet->IsEmpty())
        return;
    TField &campo = FDtSet->FieldByName(Selecionado);
    FDtSet->Edit();
    campo.SetAsBoolean(!campo.AsBoolean());
    FDtSet->Post();
}

void TBaseSelecaoCursor::MarcaDesmarcaTodos(bool pEnabled)
{
    FDtSet->DisableControls();
    const auto habilitar = qScopeGuard([this] { FDtSet->EnableControls(); });
    // Rows are taken first: under a tick filter a changed row leaves the view, and walking
    // on from it would skip its neighbour.
    std::vector<TBookmark> linhas;
    const TField &campo = FDtSet->FieldByName(Selecionado);
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        if (campo.AsBoolean() != pEnabled)
            linhas.push_back(FDtSet->GetBookmark());
    for (const TBookmark &linha : linhas) {
        if (!FDtSet->BookmarkValid(linha))
            continue;
        FDtSet->GotoBookmark(linha);
        MarcaDesmarca();
    }
}

void TBaseSelecaoCursor::Execute() { }

bool TBaseSelecaoCursor::RegistroSelecionado() const
{
    if (FDtSet->IsEmpty())
        return false;
    return FDtSet->FieldByName(Selecionado).AsBoolean();
}

void TBaseSelecaoCursor::Filtrar(TBaseSelecaoFiltrar pFiltro)
{
    FDtSet->SetFiltered(false);
    // The set's own status filter comes back first, so that rows pending deletion stay hidden.
    FDtSet->SetStatus(FDtSet->Status());
    const QString filtroStatus = FDtSet->Filtered() ? FDtSet->Filter() : QString();
    QString filtro;
    if (pFiltro == BsSelFltr_Selecionados)
        filtro = QStringLiteral("Selecionado = 'true'");
    else if (pFiltro == BsSelFltr_NaoSelecionados)
        filtro = QStringLiteral("Selecionado = 'false'");
    if (!filtro.isEmpty() && !filtroStatus.isEmpty())
        filtro = filtroStatus + QStringLiteral(" and (") + filtro + QLatin1Char(')');
    else if (filtro.isEmpty())
        filtro = filtroStatus;
    FDtSet->SetFiltered(false);
    FDtSet->SetFilter(filtro);
    FDtSet->SetFiltered(!filtro.isEmpty());
}
