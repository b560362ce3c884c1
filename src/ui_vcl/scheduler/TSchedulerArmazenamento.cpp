#include "ui_vcl/scheduler/TSchedulerArmazenamento.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Column index of pCampo, -1 when unmapped or absent.
int Coluna(const TDataSet &pDataSet, const QString &pCampo)
{
    if (pCampo.isEmpty())
        return -1;
    const TField *campo = pDataSet.FindField(pCampo);
    return campo ? campo->Index() : -1;
}

Variant Valor(const TDataSet &pDataSet, int pLinha, const QString &pCampo)
{
    const int coluna = Coluna(pDataSet, pCampo);
    return coluna < 0 ? Variant::Null() : pDataSet.ValueAt(pLinha, coluna);
}

QDateTime Momento(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? QDateTime() : Rtl::ToQDateTime(pValor.AsDateTime());
}

Variant ValorMomento(const QDateTime &pMomento)
{
    return pMomento.isValid() ? Variant::DateTime(Rtl::FromQDateTime(pMomento)) : Variant::Null();
}

// Null reads as empty text and as 0.
QString Texto(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? QString() : pValor.AsString();
}

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

void Escrever(TDataSet &pDataSet, const QString &pCampo, const Variant &pValor)
{
    if (pCampo.isEmpty())
        return;
    if (TField *campo = pDataSet.FindField(pCampo))
        campo->SetAsVariant(pValor);
}

bool Mapeado(const TSchedulerMapeamento &pMapeamento, const QString &pCampo)
{
    for (const QString *nome : { &pMapeamento.ID, &pMapeamento.RecursoID, &pMapeamento.ParentID,
             &pMapeamento.Caption, &pMapeamento.Inicio, &pMapeamento.Fim, &pMapeamento.Estado,
             &pMapeamento.FimReal, &pMapeamento.InicioReal, &pMapeamento.TipoEvento, &pMapeamento.Local,
             &pMapeamento.Mensagem, &pMapeamento.Opcoes, &pMapeamento.CorRotulo, &pMapeamento.InfoRecorrencia,
             &pMapeamento.IndiceRecorrencia, &pMapeamento.LembreteData, &pMapeamento.LembreteMinutos })
        if (nome->compare(pCampo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// The column of each mapped property, found once per reading rather than once per row.
struct TSchedulerArmazenamento::TColunas {
    TColunas(const TDataSet &pDataSet, const TSchedulerMapeamento &pM, const QStringList &pCustomizados)
        : ID(Coluna(pDataSet, pM.ID))
        , RecursoID(Coluna(pDataSet, pM.RecursoID))
        , ParentID(Coluna(pDataSet, pM.ParentID))
        , Caption(Coluna(pDataSet, pM.Caption))
        , Inicio(Coluna(pDataSet, pM.Inicio))
        , Fim(Coluna(pDataSet, pM.Fim))
        , Estado(Coluna(pDataSet, pM.Estado))
        , FimReal(Coluna(pDataSet, pM.FimReal))
        , InicioReal(Coluna(pDataSet, pM.InicioReal))
        , TipoEvento(Coluna(pDataSet, pM.TipoEvento))
        , Local(Coluna(pDataSet, pM.Local))
        , Mensagem(Coluna(pDataSet, pM.Mensagem))
        , Opcoes(Coluna(pDataSet, pM.Opcoes))
        , CorRotulo(Coluna(pDataSet, pM.CorRotulo))
        , InfoRecorrencia(Coluna(pDataSet, pM.InfoRecorrencia))
        , IndiceRecorrencia(Coluna(pDataSet, pM.IndiceRecorrencia))
        , LembreteData(Coluna(pDataSet, pM.LembreteData))
        , LembreteMinutos(Coluna(pDataSet, pM.LembreteMinutos))
    {
        for (const QString &campo : pCustomizados)
            Customizados.push_back(Coluna(pDataSet, campo));
    }
    int ID, RecursoID, ParentID, Caption, Inicio, Fim, Estado, FimReal, InicioReal, TipoEvento, Local,
        Mensagem, Opcoes, CorRotulo, InfoRecorrencia, IndiceRecorrencia, LembreteData, LembreteMinutos;
    std::vector<int> Customizados;
};

TSchedulerArmazenamento::TSchedulerArmazenamento(QObject *pDono)
    : QObject(pDono)
{
}

void TSchedulerArmazenamento::SetFonte(TAbsDtSrc *pFonte)
{
    if (FFonte)
        disconnect(FFonte, nullptr, this, nullptr);
    FFonte = pFonte;
    Ligar(pFonte);
    Invalidar();
}

void TSchedulerArmazenamento::SetFonteRecursos(
    TAbsDtSrc *pFonte, const QString &pCampoID, const QString &pCampoNome)
{
    if (FFonteRecursos)
        disconnect(FFonteRecursos, nullptr, this, nullptr);
    FFonteRecursos = pFonte;
    FRecursoCampoID = pCampoID;
    FRecursoCampoNome = pCampoNome;
    Ligar(pFonte);
    Invalidar();
}

void TSchedulerArmazenamento::SetMapeamento(const TSchedulerMapeamento &pMapeamento)
{
    FMapeamento = pMapeamento;
    Invalidar();
}

void TSchedulerArmazenamento::SetCamposCustomizados(const QStringList &pCampos)
{
    FCustomizados = pCampos;
    Invalidar();
}

// Any change of the rows (or of the dataset behind the source) drops the events read.
void TSchedulerArmazenamento::Ligar(TAbsDtSrc *pFonte)
{
    if (!pFonte)
        return;
    auto religar = [this](TDataSet *pDataSet) {
        if (!pDataSet)
            return;
        for (auto sinal : { &TDataSet::RowInserted, &TDataSet::RowRemoved, &TDataSet::RowChanged })
            connect(pDataSet, sinal, this, &TSchedulerArmazenamento::Invalidar, Qt::UniqueConnection);
        connect(pDataSet, &TDataSet::Reset, this, &TSchedulerArmazenamento::Invalidar, Qt::UniqueConnection);
        connect(pDataSet, &TDataSet::RowsFetched, this, &TSchedulerArmazenamento::Invalidar,
            Qt::UniqueConnection);
    };
    religar(pFonte->DataSet());
    connect(pFonte, &TAbsDtSrc::DataSetChanged, this, [this, religar](TDataSet *pDataSet) {
        religar(pDataSet);
        Invalidar();
    });
}

void TSchedulerArmazenamento::Invalidar()
{
    FLidos = false;
    FEventos.clear();
    FOcorrenciaPorIndice.clear();
    FOcorrencias.clear();
    FExcecoes.clear();
    Q_EMIT Alterado();
}

TDataSet *TSchedulerArmazenamento::DataSet() const
{
    return FFonte ? FFonte->DataSet() : nullptr;
}

const std::vector<TSchedulerEvento> &TSchedulerArmazenamento::Eventos() const
{
    if (!FLidos)
        LerEventos();
    return FEventos;
}

void TSchedulerArmazenamento::LerEventos() const
{
    FEventos.clear();
    FLidos = true;
    const TDataSet *dataSet = DataSet();
    if (!dataSet || !dataSet->Active())
        return;
    const TColunas colunas(*dataSet, FMapeamento, FCustomizados);
    const int linhas = dataSet->RecordCount();
    FEventos.reserve(std::size_t(linhas));
    for (int linha = 0; linha < linhas; ++linha) {
        FEventos.push_back(LerLinha(*dataSet, linha, colunas));
        const TSchedulerEvento &evento = FEventos.back();
        if (evento.Excecao() && evento.IndiceRecorrencia >= 0)
            FExcecoes[evento.ParentID.AsString()].insert(evento.IndiceRecorrencia);
    }
    std::stable_sort(FEventos.begin(), FEventos.end(),
        [](const TSchedulerEvento &pA, const TSchedulerEvento &pB) { return pA.Inicio < pB.Inicio; });
}

TSchedulerEvento TSchedulerArmazenamento::LerLinha(
    const TDataSet &pDataSet, int pLinha, const TColunas &pC) const
{
    auto valor
        = [&](int pColuna) { return pColuna < 0 ? Variant::Null() : pDataSet.ValueAt(pLinha, pColuna); };
    TSchedulerEvento evento;
    evento.ID = valor(pC.ID);
    evento.RecursoID = valor(pC.RecursoID);
    evento.ParentID = valor(pC.ParentID);
    evento.Caption = Texto(valor(pC.Caption));
    evento.Inicio = Momento(valor(pC.Inicio));
    evento.Fim = Momento(valor(pC.Fim));
    evento.Estado = Inteiro(valor(pC.Estado));
    evento.FimReal = valor(pC.FimReal);
    evento.InicioReal = valor(pC.InicioReal);
    evento.TipoEvento = valor(pC.TipoEvento);
    evento.Local = Texto(valor(pC.Local));
    evento.Mensagem = Texto(valor(pC.Mensagem));
    const Variant opcoes = valor(pC.Opcoes);
    evento.Opcoes = opcoes.IsNullOrEmpty() ? kSchedulerOpcaoHabilitado : opcoes.AsInteger();
    evento.CorRotulo = valor(pC.CorRotulo);
    evento.InfoRecorrencia = valor(pC.InfoRecorrencia);
    // Stored rows are never occurrences; the index says which one an exception stands for.
    const Variant indice = valor(pC.IndiceRecorrencia);
    if (!indice.IsNullOrEmpty())
        evento.IndiceRecorrencia = indice.AsInteger();
    evento.LembreteData = valor(pC.LembreteData);
    evento.LembreteMinutos = valor(pC.LembreteMinutos);
    for (int i = 0; i < FCustomizados.size(); ++i)
        evento.CarregarCustomizado(FCustomizados[i], valor(pC.Customizados[std::size_t(i)]));
    return evento;
}

std::vector<const TSchedulerEvento *> TSchedulerArmazenamento::EventosEntre(
    const QDateTime &pDe, const QDateTime &pAte) const
{
    const std::vector<TSchedulerEvento> &eventos = Eventos();
    std::vector<const TSchedulerEvento *> achados;
    // Sorted by start: nothing from the first one starting at or after pAte on.
    const auto fim = std::lower_bound(eventos.begin(), eventos.end(), pAte,
        [](const TSchedulerEvento &pEvento, const QDateTime &pMomento) { return pEvento.Inicio < pMomento; });
    // A series starts no later than its occurrences, so the same bound holds for them.
    for (auto evento = eventos.begin(); evento != fim; ++evento) {
        if (const std::optional<TSchedulerRecorrencia> regra = evento->Recorrencia()) {
            const QSet<int> excecoes
                = evento->ID.IsNullOrEmpty() ? QSet<int>() : FExcecoes.value(evento->ID.AsString());
            for (const auto &[indice, inicio] :
                regra->OcorrenciasEntre(evento->Inicio, evento->Inicio.secsTo(evento->Fim), pDe, pAte))
                if (!excecoes.contains(indice))
                    achados.push_back(Ocorrencia(*evento, indice, inicio));
        } else if (!evento->Excluida() && evento->Sobrepoe(pDe, pAte))
            achados.push_back(&*evento);
    }
    std::stable_sort(achados.begin(), achados.end(),
        [](const TSchedulerEvento *pA, const TSchedulerEvento *pB) { return pA->Inicio < pB->Inicio; });
    return achados;
}

const TSchedulerEvento *TSchedulerArmazenamento::Ocorrencia(
    const TSchedulerEvento &pSerie, int pIndice, const QDateTime &pInicio) const
{
    const QPair<QString, int> chave(pSerie.ID.IsNullOrEmpty() ? QString() : pSerie.ID.AsString(), pIndice);
    if (const TSchedulerEvento *feita = FOcorrenciaPorIndice.value(chave))
        return feita;
    FOcorrencias.push_back(pSerie.OcorrenciaEm(pIndice, pInicio));
    FOcorrenciaPorIndice.insert(chave, &FOcorrencias.back());
    return &FOcorrencias.back();
}

const TSchedulerEvento *TSchedulerArmazenamento::Serie(const Variant &pID) const
{
    for (const TSchedulerEvento &evento : Eventos())
        if (!pID.IsNullOrEmpty() && !evento.ID.IsNullOrEmpty() && evento.ID.AsString() == pID.AsString())
            return &evento;
    return nullptr;
}

std::vector<TSchedulerRecurso> TSchedulerArmazenamento::Recursos() const
{
    std::vector<TSchedulerRecurso> recursos;
    const TDataSet *dataSet = FFonteRecursos ? FFonteRecursos->DataSet() : nullptr;
    if (!dataSet || !dataSet->Active())
        return recursos;
    for (int linha = 0, linhas = dataSet->RecordCount(); linha < linhas; ++linha)
        recursos.push_back(
            { Valor(*dataSet, linha, FRecursoCampoID), Texto(Valor(*dataSet, linha, FRecursoCampoNome)) });
    return recursos;
}

TSchedulerEvento TSchedulerArmazenamento::NovoEvento(
    const QDateTime &pInicio, const QDateTime &pFim, const Variant &pRecurso) const
{
    TSchedulerEvento evento;
    evento.ID = Variant::Null();
    evento.RecursoID = pRecurso.IsEmpty() ? Variant::Null() : pRecurso;
    evento.Inicio = pInicio;
    evento.Fim = pFim;
    evento.TipoEvento = Variant(0);
    for (const QString &campo : FCustomizados)
        evento.CarregarCustomizado(campo, Variant::Null());
    return evento;
}

bool TSchedulerArmazenamento::LocalizarLinha(TDataSet &pDataSet, const Variant &pID) const
{
    return !FMapeamento.ID.isEmpty() && !pID.IsNullOrEmpty() && pDataSet.Locate(FMapeamento.ID, pID);
}

bool TSchedulerArmazenamento::Recarregar(TSchedulerEvento &pEvento) const
{
    TDataSet *dataSet = DataSet();
    if (!dataSet || !LocalizarLinha(*dataSet, pEvento.ID))
        return false;
    pEvento = LerLinha(*dataSet, dataSet->CurrentRow(), TColunas(*dataSet, FMapeamento, FCustomizados));
    return true;
}

// A series whose start or rule changed, or that no longer repeats: its occurrences are others
// now, and the exceptions kept for the old ones would stand for the wrong ones.
bool TSchedulerArmazenamento::SerieRefeita(const TSchedulerEvento &pAntes, const TSchedulerEvento &pDepois)
{
    if (!pAntes.Serie())
        return false;
    return !pDepois.Serie() || pAntes.Inicio != pDepois.Inicio
        || pAntes.InfoRecorrencia.Value().toByteArray() != pDepois.InfoRecorrencia.Value().toByteArray();
}

void TSchedulerArmazenamento::Gravar(TSchedulerEvento &pEvento)
{
    TDataSet *dataSet = DataSet();
    if (!dataSet)
        return;
    bool refeita = false;
    if (LocalizarLinha(*dataSet, pEvento.ID)) {
        refeita = SerieRefeita(
            LerLinha(*dataSet, dataSet->CurrentRow(), TColunas(*dataSet, FMapeamento, FCustomizados)),
            pEvento);
        dataSet->Edit();
    } else
        dataSet->Append();
    try {
        EscreverLinha(*dataSet, pEvento);
        dataSet->Post();
    } catch (...) {
        if (dataSet->State() != TDataSetState::dsBrowse)
            dataSet->Cancel();
        throw;
    }
    if (!FMapeamento.ID.isEmpty())
        pEvento.ID = dataSet->FieldByName(FMapeamento.ID).AsVariant();
    if (refeita)
        ExcluirExcecoes(pEvento.ID);
}

// The mapped properties first, then the custom fields the editor changed, which win where a
// column is both (the label colour, the resource, the message).
void TSchedulerArmazenamento::EscreverLinha(TDataSet &pDataSet, const TSchedulerEvento &pEvento) const
{
    const TSchedulerMapeamento &m = FMapeamento;
    // A new row keeps the id its owner's defaults gave it.
    if (!pEvento.Novo())
        Escrever(pDataSet, m.ID, pEvento.ID);
    Escrever(pDataSet, m.RecursoID, pEvento.RecursoID.IsEmpty() ? Variant::Null() : pEvento.RecursoID);
    Escrever(pDataSet, m.ParentID, pEvento.ParentID.IsEmpty() ? Variant::Null() : pEvento.ParentID);
    Escrever(pDataSet, m.Caption, pEvento.Caption);
    Escrever(pDataSet, m.Inicio, ValorMomento(pEvento.Inicio));
    Escrever(pDataSet, m.Fim, ValorMomento(pEvento.Fim));
    Escrever(pDataSet, m.Estado, pEvento.Estado);
    Escrever(pDataSet, m.Local, pEvento.Local);
    Escrever(pDataSet, m.Mensagem, pEvento.Mensagem);
    Escrever(pDataSet, m.Opcoes, pEvento.Opcoes);
    if (!pEvento.CorRotulo.IsEmpty())
        Escrever(pDataSet, m.CorRotulo, pEvento.CorRotulo);
    if (!pEvento.TipoEvento.IsEmpty())
        Escrever(pDataSet, m.TipoEvento, pEvento.TipoEvento);
    if (pEvento.Excecao())
        Escrever(pDataSet, m.IndiceRecorrencia, pEvento.IndiceRecorrencia);
    if (pEvento.AgendamentoAlterado) {
        Escrever(pDataSet, m.InfoRecorrencia,
            pEvento.InfoRecorrencia.IsEmpty() ? Variant::Null() : pEvento.InfoRecorrencia);
        Escrever(pDataSet, m.LembreteMinutos,
            pEvento.LembreteMinutos.IsEmpty() ? Variant::Null() : pEvento.LembreteMinutos);
        Escrever(pDataSet, m.LembreteData,
            pEvento.LembreteData.IsEmpty() ? Variant::Null() : pEvento.LembreteData);
    }
    for (const QString &campo : FCustomizados)
        if (pEvento.CustomizadoAlterado(campo)
            || (pEvento.Novo() && !Mapeado(m, campo) && !pEvento.Customizado(campo).IsNullOrEmpty()))
            Escrever(pDataSet, campo, pEvento.Customizado(campo));
}

void TSchedulerArmazenamento::Excluir(const TSchedulerEvento &pEvento)
{
    TDataSet *dataSet = DataSet();
    if (!dataSet || !LocalizarLinha(*dataSet, pEvento.ID))
        return;
    const bool serie = pEvento.Serie();
    const Variant id = pEvento.ID;
    dataSet->Delete();
    // The series first: should a step fail, what is left is an exception without its series,
    // which shows (changed) or not (deleted) as it did, never an occurrence back from the dead.
    if (serie)
        ExcluirExcecoes(id);
}

void TSchedulerArmazenamento::ExcluirExcecoes(const Variant &pSerie)
{
    TDataSet *dataSet = DataSet();
    if (!dataSet || FMapeamento.ParentID.isEmpty() || pSerie.IsNullOrEmpty())
        return;
    while (dataSet->Locate(FMapeamento.ParentID, pSerie))
        dataSet->Delete();
}

bool TSchedulerArmazenamento::GuardaExcecoes() const
{
    const TDataSet *dataSet = DataSet();
    return dataSet && Coluna(*dataSet, FMapeamento.ParentID) >= 0
        && Coluna(*dataSet, FMapeamento.IndiceRecorrencia) >= 0
        && Coluna(*dataSet, FMapeamento.TipoEvento) >= 0;
}

void TSchedulerArmazenamento::ExcluirOcorrencia(const TSchedulerEvento &pExcecao)
{
    TSchedulerEvento excluida = pExcecao;
    excluida.TipoEvento = Variant(kSchedulerTipoExcluida);
    // Nothing is due for an occurrence that no longer takes place.
    excluida.SetLembrete(false, 0);
    Gravar(excluida);
}
