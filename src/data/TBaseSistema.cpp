#include "data/TBaseSistema.h"

#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/EFbError.h"

#include <QBuffer>
#include <QScopeGuard>

#include <functional>
#include <optional>

#include <utility>
#include <vector>

namespace {

// Runs pWork with the bound controls of pDataSet quiet, leaving them as they were.
template <typename TWork> void ComControlesDesabilitados(TDataSet &pDataSet, TWork &&pWork)
{
    const bool jaDesabilitados = pDataSet.ControlsDisabled();
    if (!jaDesabilitados)
        pDataSet.DisableControls();
    const auto reabilitar = qScopeGuard([&] {
        if (!jaDesabilitados)
            pDataSet.EnableControls();
    });
    pWork();
}

// The rows of pDtSet into pCopia, and back.
void Copiar(TAbsDtSet &pDtSet, QByteArray &pCopia)
{
    ComControlesDesabilitados(pDtSet, [&] {
        pCopia.clear();
        QBuffer stream(&pCopia);
        stream.open(QIODevice::WriteOnly);
        pDtSet.SaveToStream(stream);
    });
}

void Repor(TAbsDtSet &pDtSet, QByteArray &pCopia)
{
    ComControlesDesabilitados(pDtSet, [&] {
        if (pCopia.isEmpty())
            return;
        QBuffer stream(&pCopia);
        stream.open(QIODevice::ReadOnly);
        pDtSet.LoadFromStream(stream);
    });
}

// Deletes rows through pExcluir until the view of pDataSet is empty. A delete that leaves
// the view as it was would never end the loop, so it stops there.
template <typename TExclusao> void ExcluirAteVazio(const TDataSet &pDataSet, TExclusao &&pExcluir)
{
    int restantes = pDataSet.RecordCount();
    while (!pDataSet.IsEmpty()) {
        pExcluir();
        const int agora = pDataSet.RecordCount();
        if (agora >= restantes)
            return;
        restantes = agora;
    }
}

} // namespace

TBaseSistema::TBaseSistema(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
    FMemoryDados = new TAbsMemDataSet(this);
    FMemoryDados->DisableControls();
}

// Each write as sent, in order, with the record set that reads it back. A column that a later
// step writes again holds the later value, so only the last write of a column is read back.
struct TBaseSistema::TEscritasEmPassos {
    struct TEscritaDe {
        const TAbsDtSet *DtSet;
        TAbsDtSet::TEscrita Escrita;
    };
    std::vector<TEscritaDe> Escritas;

    void Anotar(const TAbsDtSet &pDtSet)
    {
        for (const TAbsDtSet::TEscrita &escrita : pDtSet.UltimasEscritas()) {
            if (escrita.Estado == RegSt_Editing)
                for (TEscritaDe &anterior : Escritas)
                    if (anterior.DtSet == &pDtSet && anterior.Escrita.Estado == RegSt_Editing
                        && anterior.Escrita.Chave == escrita.Chave)
                        EsquecerColunas(anterior.Escrita, escrita.Colunas);
            Escritas.push_back({ &pDtSet, escrita });
        }
    }

    static void EsquecerColunas(TAbsDtSet::TEscrita &pEscrita, const QStringList &pColunas)
    {
        for (qsizetype i = pEscrita.Colunas.size() - 1; i >= 0; --i)
            if (pColunas.contains(pEscrita.Colunas.at(i), Qt::CaseInsensitive)) {
                pEscrita.Colunas.removeAt(i);
                pEscrita.Valores.removeAt(i);
            }
    }
};

TBaseSistema::~TBaseSistema()
{
    // A screen closed while its record is in edit must not keep the record locked for the
    // rest of the session.
    try {
        LiberarRegistro();
    } catch (const std::exception &erro) {
        qWarning("%s", erro.what());
    }
    if (FDtSet) {
        // Controls still bound refresh as the set closes: the field handlers a subclass bound
        // would call into the part of this object already destroyed.
        for (int i = 0; i < FDtSet->FieldCount(); ++i) {
            TField *campo = FDtSet->Fields(i);
            campo->OnGetText = {};
            campo->OnSetText = {};
            campo->OnChange = {};
        }
        FDtSet->Close();
    }
    // The details and the record set use the transaction, which the component frees first
    // of its children: they go before it.
    for (TBaseSistema *detalhe : Detalhes())
        delete detalhe;
    delete FDtSet;
    delete FDtSrc;
    delete FMemoryDados;
}

void TBaseSistema::Construir()
{
    FNomeClasse = QString::fromLatin1(metaObject()->className());
    CreateBefore();
    CreateDtSet();
    CreateAfter();
}

void TBaseSistema::CreateBefore()
{
    if (!FDefTabela.DataBase)
        FDefTabela.DataBase = FTransaction->AbsDataBase();
    if (!FDefTabela.Transaction)
        FDefTabela.Transaction = FTransaction;
}

void TBaseSistema::CreateDtSet()
{
    FDtSrc = new TAbsDtSrc(this);
    FDtSet = new TAbsDtSet(this);
}

void TBaseSistema::CreateAfter()
{
    FDtSrc->SetDataSet(FDtSet);
    LoadDefTabela();
    FDefTabela.SQL_Insert = TPN_DataBase::GetSQLInsert(FDefTabela);
    FDefTabela.SQL_Update = TPN_DataBase::GetSQLUpdate(FDefTabela);
    FDefTabela.SQL_Delete = TPN_DataBase::GetSQLDelete(FDefTabela);
    const bool ligaMestre = !FDefTabela.FieldKeyDetail.isEmpty() || !FDefTabela.FieldKeyMaster.isEmpty();
    if (ligaMestre && !qobject_cast<TBase *>(parent()))
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    FDtSet->CreateDataSet(FDefTabela);
}

void TBaseSistema::FieldOnChange(TField *) { }

void TBaseSistema::LoadDefault() { }

void TBaseSistema::LoadsDefault() { }

void TBaseSistema::LoadDefTabela()
{
    FDefTabela.LoadDefTabela(*FTransaction->AbsDataBase(), *FMemoryDados);
}

TField *TBaseSistema::Campo(const QString &pFieldName)
{
    if (TField *campo = FDtSet->FindField(pFieldName))
        return campo;
    throw TExceptionErroInterno(
        QStringLiteral("Não foi encontrado o Campo: ") + pFieldName + QStringLiteral(" em: ") + NomeClasse());
}

// ---------------------------------------------------------------------------------------------
// Screen operations

void TBaseSistema::Incluir()
{
    const bool raiz = EhRaiz();
    // Another record takes the rows: nothing of an earlier send can be sent from them again.
    FGravacaoIncerta = false;
    FEscritasEmPassos.reset();
    if (raiz)
        FDtSet->EmptyDataSet();
    FDtSet->Append();
    if (raiz)
        EsvaziarDescendentes(*this);
    for (IBaseSistemaDinamica *dinamico : Dinamicos())
        dinamico->Incluir();
}

void TBaseSistema::Editar()
{
    const bool vazio = FDtSet->IsEmpty();
    if (!vazio && EhRaiz() && FDtSet->State() != dsEdit) {
        const T_ControleTBaseRegistro *registro = T_ControleTBaseRegistro::Instancia();
        if (registro && registro->RegistroTBaseLocalizado(ChaveRegistro(), ValorRegistro()))
            throw TExceptionErroInterno(QStringLiteral("Registro em edição em outra tela"));
    }
    if (!vazio)
        FDtSet->Edit();
    if (UsaRegistro()) {
        T_ControleTBaseRegistro *registro = T_ControleTBaseRegistro::Instancia();
        const QString chave = ChaveRegistro();
        const Variant valor = ValorRegistro();
        if (!registro->RegistroTBaseLocalizado(chave, valor))
            registro->AddRegistroTBase(chave, valor);
        // An entry found here after the check above is this object's own.
        FChaveRegistrada = chave;
        FValorRegistrado = valor;
    }
    for (IBaseSistemaDinamica *dinamico : Dinamicos())
        dinamico->Editar();
}

void TBaseSistema::Excluir()
{
    if (!EhRaiz())
        EsvaziarDetalhesPorExclusao();
    FDtSet->Delete();
}

void TBaseSistema::Gravar()
{
    for (TBaseSistema *detalhe : Detalhes())
        detalhe->Gravar();
    for (IBaseSistemaDinamica *dinamico : Dinamicos())
        dinamico->Gravar();
    if (EmEdicao())
        FDtSet->Post();
    LiberarRegistro();
}

void TBaseSistema::Cancelar()
{
    for (TBaseSistema *detalhe : Detalhes())
        detalhe->Cancelar();
    for (IBaseSistemaDinamica *dinamico : Dinamicos())
        dinamico->Cancelar();
    if (FDtSet->State() == dsInsert && !EhRaiz())
        EsvaziarDetalhesPorExclusao();
    if (EmEdicao())
        FDtSet->Cancel();
    LiberarRegistro();
}

// ---------------------------------------------------------------------------------------------
// Loading and writing

void TBaseSistema::LoadFromDB(const QList<Variant> &pKeyValue)
{
    if (EmEdicao())
        return;
    FGravacaoIncerta = false;
    FEscritasEmPassos.reset();
    FDtSet->LoadOfDB(pKeyValue);
}

void TBaseSistema::LoadFromDBChildrens(const QList<Variant> &pKeyValue)
{
    LoadFromDB(pKeyValue);
    for (TBaseSistema *detalhe : Detalhes())
        detalhe->LoadFromDB(pKeyValue);
}

void TBaseSistema::SendToDB()
{
    // In a joint write the snapshot is the joint write's to take, put back and clear.
    const bool raiz = EhRaiz() && !FEmEscritaConjunta;
    if (raiz && FGravacaoIncerta)
        ConferirGravacaoIncerta({ this });
    try {
        EmTransacao(*FTransaction, [&] {
            if (raiz)
                SaveSnapshot();
            if (FOnBeforeSendDB)
                FOnBeforeSendDB(this);
            FDtSet->SendToDB();
            AnotarEscritas();
            for (QObject *componente : children()) {
                if (auto *detalhe = qobject_cast<TBaseSistema *>(componente))
                    detalhe->SendToDB();
                else if (auto *dinamico = dynamic_cast<IBaseSistemaDinamica *>(componente))
                    dinamico->SendToDB();
            }
            if (FOnAfterSendDB)
                FOnAfterSendDB(this);
        });
    } catch (const EFbError &E) {
        if (raiz) {
            if (E.IsCommitOutcomeUnknown())
                GuardarGravacaoIncerta();
            RestoreSnapshot();
            ClearSnapshot();
        }
        throw;
    } catch (...) {
        if (raiz) {
            RestoreSnapshot();
            ClearSnapshot();
        }
        throw;
    }
    // Committed: the rows in memory are what the database holds.
    if (raiz)
        ClearSnapshot();
    LiberarRegistro();
}

// The rows are put back as before the send, so that it can be repeated; what it wrote and the
// rows as it left them are kept until the database is read back.
void TBaseSistema::GuardarGravacaoIncerta(std::unique_ptr<TEscritasEmPassos> pEscritas)
{
    GuardarEnviado();
    FEscritasEmPassos = std::move(pEscritas);
    FGravacaoIncerta = true;
    const TAbsDataBase *banco = FTransaction ? FTransaction->AbsDataBase() : nullptr;
    FConexaoIncerta = banco && banco->DtBs() ? banco->DtBs()->Id() : 0;
}

void TBaseSistema::GuardarEnviado()
{
    Copiar(*FDtSet, FEnviado);
    for (TBaseSistema *detalhe : Detalhes())
        detalhe->GuardarEnviado();
}

void TBaseSistema::AplicarEnviado()
{
    if (EmEdicao())
        FDtSet->Cancel();
    Repor(*FDtSet, FEnviado);
    FEnviado.clear();
    for (TBaseSistema *detalhe : Detalhes())
        detalhe->AplicarEnviado();
}

// Run before the same save is sent again: reading back needs the server, so while it does not
// answer the outcome stays unknown and nothing is sent. Once read, the person is told: a save
// that arrived leaves the rows as a finished send does, with nothing left to send; one that did
// not leaves them to be sent by the next save.
void TBaseSistema::ConferirGravacaoIncerta(const QList<TBaseSistema *> &pRaizes)
{
    TBaseSistema *lida = nullptr;
    for (TBaseSistema *raiz : pRaizes)
        if (raiz->FGravacaoIncerta && !lida)
            lida = raiz;
    if (!lida)
        return;
    const bool chegou = lida->GravacaoIncertaChegou();
    const std::function<void(TBaseSistema &)> descartar = [&](TBaseSistema &pRegistro) {
        pRegistro.FEnviado.clear();
        for (TBaseSistema *detalhe : pRegistro.Detalhes())
            descartar(*detalhe);
    };
    for (TBaseSistema *raiz : pRaizes) {
        if (!raiz->FGravacaoIncerta)
            continue;
        raiz->FGravacaoIncerta = false;
        raiz->FEscritasEmPassos.reset();
        if (chegou) {
            raiz->AplicarEnviado();
            raiz->LiberarRegistro();
        } else {
            descartar(*raiz);
        }
    }
    // Arrived: nothing is left to write, and a screen ends its edit as after a write overtaken.
    if (chegou)
        throw TExceptionRegistroAlterado(
            QStringLiteral("A gravação anterior chegou ao banco de dados: o registro está "
                           "gravado. Nada foi enviado novamente."));
    throw TExceptionValidacao(QStringLiteral("A gravação anterior não chegou ao banco de dados: nada foi "
                                             "gravado. Grave novamente para enviá-la."));
}

// One transaction held every write, so they all arrived or none did. A row inserted under a key
// drawn from a generator is the proof either way, since no one else writes that key; without
// one, every write must be found as it was sent.
bool TBaseSistema::GravacaoIncertaChegou()
{
    TAbsDataBase *banco = FTransaction ? FTransaction->AbsDataBase() : nullptr;
    if (!banco)
        throw TExceptionErroInterno(QStringLiteral("Registro sem conexão com o banco de dados!"));
    std::unique_ptr<TAbsTransactionReadOnly> leitura(banco->GetNewAbsTransactionReadOnly());
    // While the server still holds the connection that sent it, the commit may yet be done.
    const bool pendente = FConexaoIncerta != 0 && EmTransacao(*leitura, [&] {
        std::unique_ptr<TAbsSQL> conexao(leitura->GetNewAbsSQL());
        conexao->SQL().SetText(QStringLiteral("select 1 from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :ID"));
        conexao->ParamByName(QStringLiteral("ID")).SetAsLargeInt(FConexaoIncerta);
        conexao->ExecQuery();
        const bool ativa = !conexao->Eof();
        conexao->Close();
        return ativa;
    });
    if (pendente)
        throw TExceptionValidacao(
            QStringLiteral("A gravação anterior ainda está sendo concluída pelo banco de "
                           "dados. Aguarde alguns instantes e grave novamente."));
    bool todas = true;
    if (FEscritasEmPassos) {
        for (const TEscritasEmPassos::TEscritaDe &anotada : FEscritasEmPassos->Escritas) {
            const bool gravada = anotada.DtSet->EscritaGravada(anotada.Escrita, *leitura);
            if (anotada.Escrita.Estado == RegSt_Inserting)
                return gravada;
            todas = todas && gravada;
        }
        return todas;
    }
    const std::function<std::optional<bool>(TBaseSistema &)> conferir
        = [&](TBaseSistema &pRegistro) -> std::optional<bool> {
        for (const TAbsDtSet::TEscrita &escrita : pRegistro.FDtSet->UltimasEscritas()) {
            const bool gravada = pRegistro.FDtSet->EscritaGravada(escrita, *leitura);
            if (escrita.Estado == RegSt_Inserting)
                return gravada;
            todas = todas && gravada;
        }
        for (TBaseSistema *detalhe : pRegistro.Detalhes())
            if (const std::optional<bool> decidido = conferir(*detalhe))
                return decidido;
        return std::nullopt;
    };
    return conferir(*this).value_or(todas);
}

void TBaseSistema::SendToDB(const QList<TBaseSistema *> &pRaizes)
{
    if (pRaizes.isEmpty())
        return;
    TAbsTransaction *transacao = pRaizes.first()->Transaction();
    for (const TBaseSistema *raiz : pRaizes)
        if (!raiz->EhRaiz() || raiz->Transaction() != transacao)
            throw TExceptionErroInterno(
                QStringLiteral("Os registros gravados juntos devem ser raízes da mesma transação"));
    const auto terminar = [&](bool pRepor) {
        for (TBaseSistema *raiz : pRaizes) {
            raiz->FEmEscritaConjunta = false;
            if (pRepor)
                raiz->RestoreSnapshot();
            raiz->ClearSnapshot();
        }
    };
    ConferirGravacaoIncerta(pRaizes);
    for (TBaseSistema *raiz : pRaizes) {
        raiz->SaveSnapshot();
        raiz->FEmEscritaConjunta = true;
    }
    try {
        EmTransacao(*transacao, [&] {
            for (TBaseSistema *raiz : pRaizes)
                raiz->SendToDB();
        });
    } catch (const EFbError &E) {
        if (E.IsCommitOutcomeUnknown())
            for (TBaseSistema *raiz : pRaizes)
                raiz->GuardarGravacaoIncerta();
        terminar(true);
        throw;
    } catch (...) {
        terminar(true);
        throw;
    }
    terminar(false);
}

void TBaseSistema::SendToDBEmPassos(const std::function<void()> &pPassos)
{
    if (!EhRaiz())
        throw TExceptionErroInterno(QStringLiteral("Apenas um registro raiz grava em passos"));
    // A row edited again between two writes remembers the first write's values as loaded;
    // put back, it must compare with what the database still holds.
    std::vector<std::pair<TBaseSistema *, TAbsDtSet::TValoresCarregados>> carregados;
    const std::function<void(TBaseSistema &)> guardar = [&](TBaseSistema &pRegistro) {
        carregados.emplace_back(&pRegistro, pRegistro.FDtSet->ValoresCarregados());
        for (TBaseSistema *detalhe : pRegistro.Detalhes())
            guardar(*detalhe);
    };
    ConferirGravacaoIncerta({ this });
    guardar(*this);
    SaveSnapshot();
    FEmEscritaConjunta = true;
    FEscritasEmPassos = std::make_unique<TEscritasEmPassos>();
    const auto desfazer = [&] {
        FEmEscritaConjunta = false;
        RestoreSnapshot();
        ClearSnapshot();
        for (auto &[registro, valores] : carregados)
            registro->FDtSet->RestaurarValoresCarregados(std::move(valores));
    };
    try {
        EmTransacao(*FTransaction, pPassos);
    } catch (const EFbError &E) {
        std::unique_ptr<TEscritasEmPassos> escritas = std::move(FEscritasEmPassos);
        if (E.IsCommitOutcomeUnknown())
            GuardarGravacaoIncerta(std::move(escritas));
        desfazer();
        throw;
    } catch (...) {
        FEscritasEmPassos.reset();
        desfazer();
        throw;
    }
    FEscritasEmPassos.reset();
    FEmEscritaConjunta = false;
    ClearSnapshot();
}

void TBaseSistema::AnotarEscritas()
{
    TBaseSistema *raiz = this;
    while (auto *dono = qobject_cast<TBaseSistema *>(raiz->parent()))
        raiz = dono;
    if (raiz->FEmEscritaConjunta && raiz->FEscritasEmPassos)
        raiz->FEscritasEmPassos->Anotar(*FDtSet);
}

void TBaseSistema::SaveSnapshot()
{
    Copiar(*FDtSet, FStream);
    for (TBaseSistema *detalhe : Detalhes())
        detalhe->SaveSnapshot();
}

void TBaseSistema::RestoreSnapshot()
{
    Repor(*FDtSet, FStream);
    for (TBaseSistema *detalhe : Detalhes())
        detalhe->RestoreSnapshot();
}

void TBaseSistema::ClearSnapshot()
{
    FStream.clear();
    for (TBaseSistema *detalhe : Detalhes())
        detalhe->ClearSnapshot();
}

TDynamicStringArray TBaseSistema::CamposLoockups(const QString &pFieldName) const
{
    const QString chave = pFieldName.trimmed();
    TDynamicStringArray campos;
    for (const TAbsLookups &lookup : *FDefTabela.FieldLookups)
        if (lookup.FieldKey.trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            for (const TAbsLookupsResult &resultado : lookup.LookupsResult)
                campos.append(resultado.FieldResult);
    return campos;
}

// ---------------------------------------------------------------------------------------------
// Helpers

bool TBaseSistema::EhRaiz() const
{
    return !qobject_cast<TBaseSistema *>(parent());
}

bool TBaseSistema::EmEdicao() const
{
    return FDtSet->State() == dsEdit || FDtSet->State() == dsInsert;
}

QList<TBaseSistema *> TBaseSistema::Detalhes() const
{
    QList<TBaseSistema *> detalhes;
    for (QObject *componente : children())
        if (auto *detalhe = qobject_cast<TBaseSistema *>(componente))
            detalhes.append(detalhe);
    return detalhes;
}

QList<IBaseSistemaDinamica *> TBaseSistema::Dinamicos() const
{
    QList<IBaseSistemaDinamica *> dinamicos;
    for (QObject *componente : children())
        if (auto *dinamico = dynamic_cast<IBaseSistemaDinamica *>(componente))
            dinamicos.append(dinamico);
    return dinamicos;
}

QString TBaseSistema::ChaveRegistro() const
{
    const Variant valor = ValorRegistro();
    return NomeClasse() + QLatin1Char('|') + (valor.IsNullOrEmpty() ? QString() : valor.AsString());
}

Variant TBaseSistema::ValorRegistro() const
{
    if (FDefTabela.PrimaryKeys.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("A classe ") + NomeClasse()
            + QStringLiteral(" não tem chave primária para o controle de edição"));
    return FDtSet->FieldByName(FDefTabela.PrimaryKeys.first()).AsVariant();
}

bool TBaseSistema::UsaRegistro() const
{
    return EhRaiz() && TPN_Geral::IsMainThread() && T_ControleTBaseRegistro::Instancia();
}

void TBaseSistema::LiberarRegistro()
{
    if (FChaveRegistrada.isEmpty())
        return;
    const QString chave = std::exchange(FChaveRegistrada, QString());
    const Variant valor = std::exchange(FValorRegistrado, Variant());
    if (T_ControleTBaseRegistro *registro = T_ControleTBaseRegistro::Instancia())
        registro->RemoveRegistroTBase(chave, valor);
}

void TBaseSistema::EsvaziarDescendentes(QObject &pDono) const
{
    for (QObject *componente : pDono.children()) {
        EsvaziarDescendentes(*componente);
        if (auto *registro = qobject_cast<TBaseSistema *>(componente))
            registro->FDtSet->EmptyDataSet();
        else if (auto *dinamico = dynamic_cast<IBaseSistemaDinamica *>(componente))
            dinamico->DtSet()->EmptyDataSet();
    }
}

void TBaseSistema::EsvaziarDetalhesPorExclusao() const
{
    for (TBaseSistema *detalhe : Detalhes())
        ExcluirAteVazio(*detalhe->FDtSet, [detalhe] { detalhe->Excluir(); });
    for (IBaseSistemaDinamica *dinamico : Dinamicos())
        ExcluirAteVazio(*dinamico->DtSet(), [dinamico] { dinamico->Excluir(); });
}
