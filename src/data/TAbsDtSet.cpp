#include "data/TAbsDtSet.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBase.h"
#include "data/TCacheTBase.h"
#include "data/TPN_DataBase.h"
#include "data/fb/TFbSqlText.h"

#include <QPointer>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

bool MesmoNome(const QString &pA, const QString &pB)
{
    return pA.trimmed().compare(pB.trimmed(), Qt::CaseInsensitive) == 0;
}

bool ContemNome(const TDynamicStringArray &pNomes, const QString &pNome)
{
    for (const QString &nome : pNomes)
        if (MesmoNome(nome, pNome))
            return true;
    return false;
}

bool EhNumeroZero(const Variant &pValue)
{
    switch (pValue.Value().typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return pValue.AsFloat() == 0;
    default:
        return false;
    }
}

// The single key that means "no record": null, unassigned, 0 or a blank text.
bool ChaveVazia(const QList<Variant> &pKeyValue)
{
    if (pKeyValue.size() != 1)
        return false;
    const Variant &chave = pKeyValue.first();
    if (chave.IsNullOrEmpty() || EhNumeroZero(chave))
        return true;
    return chave.Value().typeId() == QMetaType::QString && chave.Value().toString().trimmed().isEmpty();
}

bool NuloOuZero(const TField &pField)
{
    return pField.IsNull() || pField.AsFloat() == 0;
}

// A date typed into an empty mask ("  /  /    ") clears the field.
void TextoData(TField *pField, const QString &pText)
{
    if (TPN_String::GetNumber(pText).isEmpty())
        pField->Clear();
    else
        pField->SetAsString(pText);
}

void TextoDecimal(TField *pField, const QString &pText)
{
    if (TPN_String::GetNumber(pText).isEmpty())
        pField->SetAsFloat(0);
    else
        pField->SetAsString(pText);
}

int CasasDoNumerico(const TAbsDefTabela &pDefTabela, const QString &pFieldName)
{
    const QString nome = pFieldName.trimmed().toUpper();
    for (const TAbsNumeric &numerico : *pDefTabela.FieldNumeric)
        if (numerico.FieldName == nome)
            return numerico.CasasDecimais;
    return 0;
}

const QString ErroParametrosCarga
    = QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\"");

QString NomeDeColuna(const QString &pNome)
{
    return pNome.trimmed().toUpper();
}

bool TemHora(TFieldType pTipo)
{
    return pTipo == ftDateTime || pTipo == ftTimeStamp || pTipo == ftTime;
}

// What an update does with each column, two letters per column: the first 'S' when it sets
// the column; the second the condition on its loaded value: 'K' the key's "=", 'D' "is not
// distinct from" (null-safe: a column loaded empty matches only while it is still empty), 'N'
// "is null" and 'R' the millisecond range of a date and time (read to the millisecond while the
// server keeps tenths of one). 'D', 'N' and 'R' in lower case also take the value being written:
// a row that already holds it was given the same value by another workstation, no conflict.
// The letters pick the prepared statement.
constexpr char LetraDefine = 'S';
constexpr char LetraChave = 'K';
constexpr char LetraIgual = 'D';
constexpr char LetraNula = 'N';
constexpr char LetraIntervalo = 'R';

bool AceitaONovo(char pCondicao)
{
    return pCondicao >= 'a' && pCondicao <= 'z';
}

char OuONovo(char pCondicao)
{
    return char(pCondicao - 'A' + 'a');
}

char SoOCarregado(char pCondicao)
{
    return AceitaONovo(pCondicao) ? char(pCondicao - 'a' + 'A') : pCondicao;
}

// How a column's loaded value is compared: dates with time within their millisecond.
char CondicaoDoCarregado(bool pTemHora, const Variant &pCarregado)
{
    if (!pTemHora)
        return LetraIgual;
    return pCarregado.IsNullOrEmpty() ? LetraNula : LetraIntervalo;
}

// The values of the placeholders of condition pCondicao for the loaded value pCarregado and,
// when the condition takes it, the value being written pNovo.
void ValoresDaCondicao(
    char pCondicao, const Variant &pCarregado, const Variant &pNovo, QList<Variant> &pValores)
{
    switch (SoOCarregado(pCondicao)) {
    case LetraNula:
        break;
    case LetraIntervalo: {
        const TDateTime lido = pCarregado.AsFloat();
        // Before 1899-12-30 the time of day counts backwards from the day.
        const TDateTime depois = lido + (lido < 0 ? -1 : 1) / Rtl::MSecsPerDay;
        pValores.append(Variant::DateTime(lido));
        pValores.append(Variant::DateTime(depois));
        break;
    }
    default:
        pValores.append(pCarregado);
    }
    if (AceitaONovo(pCondicao))
        pValores.append(pNovo);
}

QString TextoDaCondicao(char pCondicao, const QString &pColuna)
{
    if (AceitaONovo(pCondicao))
        return QLatin1Char('(') + TextoDaCondicao(SoOCarregado(pCondicao), pColuna) + QStringLiteral(" or ")
            + pColuna + QStringLiteral(" is not distinct from ?)");
    switch (pCondicao) {
    case LetraChave:
        return QLatin1Char('(') + pColuna + QStringLiteral(" = ?)");
    case LetraNula:
        return QLatin1Char('(') + pColuna + QStringLiteral(" is null)");
    case LetraIntervalo:
        return QLatin1Char('(') + pColuna + QStringLiteral(" >= ? and ") + pColuna + QStringLiteral(" < ?)");
    default:
        return QLatin1Char('(') + pColuna + QStringLiteral(" is not distinct from ?)");
    }
}

// An update or delete that found no row: the row is not as it was loaded any more.
void ExigirLinhaAfetada(qint64 pTocadas)
{
    if (pTocadas == 0)
        throw TExceptionRegistroAlterado(TAbsDtSet::MensagemRegistroAlterado());
}

void ExigirLinhaAfetada(const TAbsQuery &pQuery)
{
    ExigirLinhaAfetada(pQuery.RowsAffected());
}

} // namespace

// One update ready to run: what it does with each column, the row's current values and, when
// known, its loaded ones. It runs first with each changed column compared to its loaded value
// alone, one test per column; only a row that is not as it was loaded any more is tried again
// with the columns that already hold the value being written accepted too. Both run in the
// same transaction, and the first finds a subset of the rows the second finds, so the outcome
// is that of the second alone, which a save rarely needs.
struct TAbsDtSet::TAtualizacao {
    QByteArray Forma; // shared by consecutive rows of the same form
    QList<Variant> Carregados; // of every field; empty when unknown

    bool AceitaAlgumNovo() const
    {
        return std::any_of(Forma.begin(), Forma.end(), [](char pLetra) { return AceitaONovo(pLetra); });
    }
};

// One write statement and the parameter values of every row queued for it, in the order the
// rows were visited, one row after the other in one buffer; with per-row events each row runs
// as it is queued. Once run, the rows' keys stay for the read-back of a commit in doubt.
struct TAbsDtSet::TFilaEscrita {
    TFilaEscrita(TAbsQuery *pQuery, bool pExigeLinha = false)
        : Query(pQuery)
        , ExigeLinha(pExigeLinha)
        , Params(pQuery->ParamNames())
    {
        // Looked up once: the text, and with it every parameter, stays for the whole save.
        Alvos.reserve(Params.size());
        for (const QString &nome : std::as_const(Params))
            Alvos.push_back(Query->ParamByName(nome));
    }

    TAbsQuery *Query;
    bool ExigeLinha; // every run must find its row
    QStringList Params;
    std::vector<TAbsParam> Alvos;
    // The field of each parameter, then those of the keys that are no parameter; found at the
    // first row, with the place of each primary key's value in a row.
    std::vector<const TField *> Campos;
    std::vector<size_t> Chaves;
    std::vector<bool> Guardados; // of each parameter: a key, kept once it has run
    bool Pronta = false; // Campos, Chaves and Guardados found
    std::vector<Variant> Valores; // Campos.size() per row
    size_t Linhas = 0;
    size_t Executadas = 0; // rows already run

    // The values that are not kept move into the parameters.
    void Executar(size_t pLinha)
    {
        Variant *valores = Valores.data() + pLinha * Campos.size();
        for (size_t i = 0; i < Alvos.size(); ++i)
            if (Guardados[i])
                Alvos[i].SetValue(valores[i]);
            else
                Alvos[i].SetValue(std::move(valores[i]));
        Query->ExecSQL();
        if (ExigeLinha)
            ExigirLinhaAfetada(*Query);
    }

    void ExecutarFila()
    {
        for (; Executadas < Linhas; ++Executadas)
            Executar(Executadas);
    }
};

// An update queue: every row's values of the table's columns, in their order, one row after
// the other in one buffer, and each row's form and loaded values.
struct TAbsDtSet::TFilaAtualizacao {
    std::vector<Variant> Atuais;
    std::vector<TAtualizacao> Linhas;
    size_t Executadas = 0;
};

// What one statement of the last write sent, as the read-back needs it and no more: each row's
// key in the order of the primary keys, then the values the row set, every row one after the
// other in one buffer. Consecutive rows that set the same columns make one stretch.
struct TAbsDtSet::TEscritas {
    struct TTrecho {
        size_t Linhas;
        QStringList Colunas; // set by each of its rows: an update's
    };
    TRegStatus Estado;
    std::vector<Variant> Valores;
    std::vector<TTrecho> Trechos;
};

namespace {

// Keeps of each row of pValores, in place and in order, the values pEscolher(row, kept) picks
// from it (pLargura values per row; each row's picks are taken before any is written back).
template <typename TEscolher>
void ManterDeCadaLinha(std::vector<Variant> &pValores, size_t pLargura, TEscolher pEscolher)
{
    if (pLargura == 0)
        return;
    std::vector<Variant> escolhidos;
    size_t destino = 0;
    for (size_t inicio = 0; inicio < pValores.size(); inicio += pLargura) {
        escolhidos.clear();
        pEscolher(&pValores[inicio], inicio / pLargura, escolhidos);
        for (Variant &valor : escolhidos)
            pValores[destino++] = std::move(valor);
    }
    pValores.resize(destino);
    if (pValores.capacity() > 2 * destino)
        pValores.shrink_to_fit();
}

} // namespace

TAbsDtSet::TAbsDtSet(QObject *AOwner)
    : TDtSetTemp(AOwner)
{
}

TAbsDtSet::~TAbsDtSet()
{
    try {
        Close();
    } catch (...) {
        qWarning("TAbsDtSet: an error while closing was discarded");
    }
}

TAbsDataBase *TAbsDtSet::BancoDaDefinicao() const
{
    if (FDefTabela.DataBase)
        return FDefTabela.DataBase;
    return FDefTabela.Transaction ? FDefTabela.Transaction->AbsDataBase() : nullptr;
}

TAbsTransaction &TAbsDtSet::TransacaoDaDefinicao() const
{
    if (!FDefTabela.Transaction)
        throw TExceptionErroInterno(QStringLiteral("A definição da tabela ") + FDefTabela.TableName
            + QStringLiteral(" não tem transação"));
    return *FDefTabela.Transaction;
}

QString TAbsDtSet::MensagemRegistroAlterado()
{
    return QStringLiteral(
        "O registro foi alterado ou excluído por outro usuário. Recarregue o registro e tente novamente.");
}

std::unique_ptr<TAbsQuery> TAbsDtSet::NovaConsulta(const QString &pSQL, bool pPorPosicao) const
{
    auto query = std::make_unique<TAbsQuery>();
    query->SetUniDirectional(true);
    if (TAbsDataBase *banco = BancoDaDefinicao())
        query->SetAbsDataBase(banco);
    query->SetAbsTransaction(FDefTabela.Transaction);
    query->SetParamBindByPosition(pPorPosicao);
    query->SQL().SetText(pSQL);
    return query;
}

void TAbsDtSet::LiberarConsultas()
{
    FQr_Select.reset();
    FQr_Insert.reset();
    FQr_Update.clear();
    FQr_Delete.reset();
    FColunas.clear();
}

// ---- structure -------------------------------------------------------------------------------

void TAbsDtSet::CreateDataSet(const TAbsDefTabela &pDefTabela)
{
    Close();
    LiberarConsultas();
    FDefTabela = pDefTabela;
    TPN_DataBase::SetFieldInDtSet(FDefTabela, *this);
    AdicionarCamposLookup();
    if (FOnBeforeCreateFields)
        FOnBeforeCreateFields(this);
    TDtSetTemp::CreateDataSet();
    LigarCampos();
}

void TAbsDtSet::AdicionarCamposLookup()
{
    for (const TAbsLookups &lookup : std::as_const(*FDefTabela.FieldLookups))
        for (const TAbsLookupsResult &resultado : lookup.LookupsResult) {
            try {
                FieldDefs().Add(
                    resultado.FieldResult, resultado.FieldResultType, resultado.FieldResultSize, false);
            } catch (const EDatabaseError &) {
                // Two lookups may fill the same display column; it is defined once.
            }
        }
}

void TAbsDtSet::LigarCampos()
{
    for (const TAbsLookups &lookup : std::as_const(*FDefTabela.FieldLookups))
        FieldByName(lookup.FieldKey).OnChange = [this](TField *Sender) { FieldOnChangeDefault(Sender); };
    for (int i = 0; i < FieldCount(); ++i) {
        TField *field = Fields(i);
        const TFieldType tipo = field->DataType();
        if (tipo == ftDate || tipo == ftDateTime || tipo == ftTimeStamp)
            field->OnSetText = TextoData;
        else if (CasasDoNumerico(FDefTabela, field->FieldName()) > 0)
            field->OnSetText = TextoDecimal;
    }
}

void TAbsDtSet::ReloadSQLSelect(const QString &pSQL)
{
    FDefTabela.SQL_Select = pSQL;
    if (!FQr_Select) {
        FQr_Select = NovaConsulta(pSQL, false);
        return;
    }
    FQr_Select->SQL().SetText(pSQL);
}

int TAbsDtSet::GetCasaDecimaisCampo(const QString &pFieldName)
{
    TAbsDataBase *banco = FDefTabela.Transaction && FDefTabela.Transaction->AbsDataBase()
        ? FDefTabela.Transaction->AbsDataBase()
        : FDefTabela.DataBase;
    if (!banco)
        return 2;
    try {
        const int casas = banco->CacheTBase().GetCasaDecimais(FDefTabela.TableName, pFieldName);
        return casas < 1 ? 2 : casas;
    } catch (...) {
        return 2;
    }
}

// ---- new rows and lookups --------------------------------------------------------------------

void TAbsDtSet::DoOnNewRecord()
{
    for (int i = 0; i < FieldCount(); ++i) {
        TField *field = Fields(i);
        const TFieldType tipo = field->DataType();
        if (TFieldKind::IsString(tipo) && ContemNome(FDefTabela.DomainSimNao, field->FieldName()))
            field->SetAsString(QStringLiteral("N"));
        else if (TFieldKind::IsNumeric(tipo) && !ContemNome(FDefTabela.ForeignKeys, field->FieldName())) {
            bool chaveDeLookup = false;
            for (const TAbsLookups &lookup : std::as_const(*FDefTabela.FieldLookups))
                chaveDeLookup = chaveDeLookup || MesmoNome(lookup.FieldKey, field->FieldName());
            if (!chaveDeLookup)
                field->SetAsInteger(0);
        }
    }
    TDtSetTemp::DoOnNewRecord();
}

void TAbsDtSet::FieldOnChangeDefault(TField *Sender)
{
    if (Status() != DtSetSt_Browsing)
        return;
    if (Sender->IsNull()) {
        LimparResultados(Sender->FieldName());
        return;
    }
    for (const TAbsLookups &lookup : std::as_const(*FDefTabela.FieldLookups)) {
        if (!MesmoNome(lookup.FieldKey, Sender->FieldName()))
            continue;
        PreencherLookup(lookup, *Sender);
        if (Sender->IsNull())
            return; // a required result found nothing: clearing the key cleared the columns
    }
}

void TAbsDtSet::LimparResultados(const QString &pFieldKey)
{
    for (const TAbsLookups &lookup : std::as_const(*FDefTabela.FieldLookups)) {
        if (!MesmoNome(lookup.FieldKey, pFieldKey))
            continue;
        for (const TAbsLookupsResult &resultado : lookup.LookupsResult) {
            TField &campo = FieldByName(resultado.FieldResult);
            if (!campo.IsNull())
                campo.Clear();
        }
    }
}

void TAbsDtSet::PreencherLookup(const TAbsLookups &pLookup, TField &Sender)
{
    QStringList colunas;
    for (const TAbsLookupsResult &resultado : pLookup.LookupsResult)
        colunas.append(resultado.LookupField);
    TAbsDataBase *banco = BancoDaDefinicao();
    if (!banco)
        throw TExceptionErroInterno(QStringLiteral("Sem conexão para o lookup de ") + pLookup.LookupTable);
    const QList<Variant> valores = banco->GetLookup(Sender.AsVariant(), pLookup.LookupKey,
        pLookup.LookupTable, colunas, pLookup.LookupCondicao, FDefTabela.Transaction, true);
    for (int i = 0; i < pLookup.LookupsResult.size(); ++i) {
        const TAbsLookupsResult &resultado = pLookup.LookupsResult[i];
        const Variant valor = i < valores.size() ? valores[i] : Variant::Null();
        TField &campo = FieldByName(resultado.FieldResult);
        if (!(campo.AsVariant() == valor))
            campo.SetAsVariant(valor);
        if (valor.IsNullOrEmpty() && resultado.FieldResultRequired) {
            Sender.Clear();
            return;
        }
    }
}

// ---- loading ---------------------------------------------------------------------------------

void TAbsDtSet::LoadOfDB(const QList<Variant> &pKeyValue)
{
    ClearIndex();
    DisableControls();
    if (ChaveVazia(pKeyValue)) {
        try {
            EmptyDataSet();
        } catch (...) {
            EnableControls();
            throw;
        }
        EnableControls();
        return;
    }
    try {
        if (!FQr_Select)
            FQr_Select = NovaConsulta(FDefTabela.SQL_Select, true);
        TAbsTransaction &transacao = TransacaoDaDefinicao();
        SetStatus(DtSetSt_Loading);
        EmptyDataSet();
        EmTransacao(transacao, [&] {
            FQr_Select->Close();
            AtribuirParametrosCarga(pKeyValue);
            CarregarLinhas();
        });
    } catch (...) {
        SetStatus(DtSetSt_Browsing);
        EnableControls();
        throw;
    }
    SetStatus(DtSetSt_Browsing);
    EnableControls();
    TDtSetTemp::LoadOfDB(pKeyValue);
}

void TAbsDtSet::AtribuirParametrosCarga(const QList<Variant> &pKeyValue)
{
    const qsizetype quantidade = TFbSqlText::ConvertNamedParams(FQr_Select->SQL().Text()).Names.size();
    if (pKeyValue.size() < quantidade)
        throw TExceptionErroInterno(ErroParametrosCarga);
    try {
        if (FQr_Select->ParamBindByPosition()) {
            FQr_Select->SetParamValues(pKeyValue.mid(0, quantidade));
            return;
        }
        const QStringList nomes = FQr_Select->ParamNames();
        for (int i = 0; i < nomes.size(); ++i)
            FQr_Select->ParamByName(nomes[i]).SetValue(pKeyValue[i]);
    } catch (const Exception &) {
        throw TExceptionErroInterno(ErroParametrosCarga);
    }
}

void TAbsDtSet::CopiarLinhaDaConsulta()
{
    TPN_DataBase::SendDtSetToDtSet(*FQr_Select, *this);
}

void TAbsDtSet::CarregarLinhas()
{
    FQr_Select->Open();
    while (!FQr_Select->Eof()) {
        Append();
        CopiarLinhaDaConsulta();
        Post();
        FQr_Select->Next();
    }
    FQr_Select->Close();
}

void TAbsDtSet::ReLoadOfDB(
    const QList<Variant> &pKeyValue, const QString &pKeyLocation, const QStringList *pSQlFieldReplace)
{
    ClearIndex();
    if (pKeyValue.size() == 1 && EhNumeroZero(pKeyValue.first())) {
        EmptyDataSet();
        return;
    }
    if (!FQr_Select) {
        QString texto = FDefTabela.SQL_Select;
        if (pSQlFieldReplace)
            for (const QString &trecho : *pSQlFieldReplace)
                if (!trecho.isEmpty())
                    texto.remove(trecho, Qt::CaseInsensitive);
        FQr_Select = NovaConsulta(texto, true);
    }
    DisableControls();
    SetStatus(DtSetSt_Loading);
    try {
        EmTransacao(TransacaoDaDefinicao(), [&] {
            FQr_Select->Close();
            AtribuirParametrosCarga(pKeyValue);
            MesclarLinhas(pKeyLocation);
        });
    } catch (...) {
        SetStatus(DtSetSt_Browsing);
        EnableControls();
        throw;
    }
    SetStatus(DtSetSt_Browsing);
    EnableControls();
}

void TAbsDtSet::MesclarLinhas(const QString &pKeyLocation)
{
    QSet<QString> lidas;
    FQr_Select->Open();
    while (!FQr_Select->Eof()) {
        const TField &chave = FQr_Select->FieldByName(pKeyLocation);
        lidas.insert(chave.AsString());
        if (Locate(pKeyLocation, chave.AsVariant()))
            Edit();
        else
            Append();
        CopiarLinhaDaConsulta();
        Post();
        // The values read are what the database holds now.
        const QString identidade = FieldByName(RegSt_UUID).AsString();
        if (FValoresCarregados.contains(identidade))
            FValoresCarregados.insert(identidade, ValoresDaLinha());
        FQr_Select->Next();
    }
    FQr_Select->Close();
    First();
    while (!Eof()) {
        if (lidas.contains(FieldByName(pKeyLocation).AsString()))
            Next();
        else
            Delete();
    }
}

// ---- writing ---------------------------------------------------------------------------------

void TAbsDtSet::SendToDB()
{
    DisableControls();
    SetStatus(DtSetSt_Sending);
    auto concluir = [this] {
        if (FDefTabela.Transaction && FDefTabela.Transaction->AbsDataBase())
            FDefTabela.Transaction->AbsDataBase()->CacheInvalidate(FDefTabela.TableName);
        SetStatus(DtSetSt_Browsing);
        EnableControls();
    };
    try {
        EmTransacao(TransacaoDaDefinicao(), [this] { Escrever(); });
    } catch (...) {
        concluir();
        throw;
    }
    concluir();
}

void TAbsDtSet::Escrever()
{
    auto preparada = [this](std::unique_ptr<TAbsQuery> &pQuery, const QString &pSQL, bool pExigeLinha) {
        if (!pQuery)
            pQuery = NovaConsulta(pSQL, false);
        pQuery->Prepare();
        return TFilaEscrita(pQuery.get(), pExigeLinha);
    };
    auto desfazer = [this] {
        for (TAbsQuery *query : { FQr_Insert.get(), FQr_Delete.get() })
            if (query && query->Prepared())
                query->Unprepare();
        for (const auto &[colunas, query] : FQr_Update)
            if (query->Prepared())
                query->Unprepare();
    };
    FUltimasEscritas.clear();
    try {
        TFilaEscrita insert = preparada(FQr_Insert, FDefTabela.SQL_Insert, false);
        TFilaEscrita remocao = preparada(FQr_Delete, FDefTabela.SQL_Delete, true);
        TFilaAtualizacao updates;
        while (!IsEmpty()) {
            First();
            EnviarLinha(insert, updates, remocao);
        }
        insert.ExecutarFila();
        ExecutarAtualizacoes(updates);
        remocao.ExecutarFila();
        RegistrarEscritas(insert, updates, remocao);
    } catch (...) {
        desfazer();
        throw;
    }
    desfazer();
}

void TAbsDtSet::EnviarLinha(TFilaEscrita &pInsert, TFilaAtualizacao &pUpdate, TFilaEscrita &pDelete)
{
    const TRegStatus estado = RegStatus();
    if (FOnBeforeSendReg)
        FOnBeforeSendReg(this, estado);
    ReceberChaveDoMestre();
    switch (estado) {
    case RegSt_Inserting:
        ReceberChaveDoGerador();
        Enfileirar(pInsert);
        break;
    case RegSt_Editing:
        EnfileirarAtualizacao(pUpdate);
        break;
    case RegSt_Deleting:
        Enfileirar(pDelete);
        break;
    case RegSt_Browsing:
        break;
    }
    if (FOnAfterSendReg)
        FOnAfterSendReg(this, estado);
    if (estado == RegSt_Deleting) {
        Delete();
        return;
    }
    MarcarComoEnviada();
}

// The written row owes nothing any more and leaves the sending view.
void TAbsDtSet::MarcarComoEnviada()
{
    if (StoreQuietly(FieldByName(RegSt), Variant(int(RegSt_Browsing))))
        return;
    Edit();
    SetRegStatus(RegSt_Browsing);
    Post();
}

// A detail row without its master's key takes it; a key of its own stays.
void TAbsDtSet::ReceberChaveDoMestre()
{
    if (FDefTabela.FieldKeyMaster.isEmpty() || FDefTabela.FieldKeyDetail.isEmpty())
        return;
    auto *registro = qobject_cast<TBase *>(parent());
    auto *mestre = registro ? qobject_cast<TBase *>(registro->parent()) : nullptr;
    TField *chaveMestre = mestre ? mestre->Campo(FDefTabela.FieldKeyMaster) : nullptr;
    TField *chaveDetalhe = FindField(FDefTabela.FieldKeyDetail);
    if (!chaveMestre || !chaveDetalhe || !NuloOuZero(*chaveDetalhe))
        return;
    Edit();
    chaveDetalhe->SetAsVariant(chaveMestre->AsVariant());
    Post();
}

void TAbsDtSet::ReceberChaveDoGerador()
{
    if (FDefTabela.GeneratorField.isEmpty())
        return;
    TField &chave = FieldByName(FDefTabela.GeneratorField);
    if (!NuloOuZero(chave))
        return;
    TAbsDataBase *banco = BancoDaDefinicao();
    if (!banco)
        throw TExceptionErroInterno(QStringLiteral("Sem conexão para o gerador ") + FDefTabela.Generator);
    if (State() != dsEdit && State() != dsInsert)
        Edit();
    if (FDefTabela.PrimaryKeyIs64)
        chave.SetAsLargeInt(banco->GetAutoIncrementInt64(FDefTabela.Generator));
    else
        chave.SetAsInteger(banco->GetAutoIncrement(FDefTabela.Generator));
    Post();
}

void TAbsDtSet::Enfileirar(TFilaEscrita &pFila)
{
    if (!pFila.Pronta) {
        pFila.Pronta = true;
        for (const QString &nome : std::as_const(pFila.Params))
            pFila.Campos.push_back(&FieldByName(nome));
        for (const QString &chave : FDefTabela.PrimaryKeys) {
            const auto param = std::find_if(pFila.Params.cbegin(), pFila.Params.cend(),
                [&](const QString &pNome) { return MesmoNome(pNome, chave); });
            if (param != pFila.Params.cend())
                pFila.Chaves.push_back(size_t(param - pFila.Params.cbegin()));
            else {
                pFila.Chaves.push_back(pFila.Campos.size());
                pFila.Campos.push_back(&FieldByName(chave));
            }
        }
        pFila.Guardados.assign(pFila.Alvos.size(), false);
        for (size_t chave : pFila.Chaves)
            if (chave < pFila.Guardados.size())
                pFila.Guardados[chave] = true;
        // The rows still to visit: a save is mostly of one kind.
        pFila.Valores.reserve(size_t(RecordCount()) * pFila.Campos.size());
    }
    for (const TField *campo : pFila.Campos)
        pFila.Valores.push_back(campo->AsVariant());
    ++pFila.Linhas;
    if (EnvioImediato())
        pFila.ExecutarFila();
}

// ---- optimistic update -----------------------------------------------------------------------

void TAbsDtSet::DoAfterEdit()
{
    if (Tracking() && RegStatus() == RegSt_Browsing)
        LembrarValoresCarregados();
    TDtSetTemp::DoAfterEdit();
}

void TAbsDtSet::LembrarValoresCarregados()
{
    TField &identidade = FieldByName(RegSt_UUID);
    if (identidade.IsNull() || identidade.AsString().isEmpty())
        identidade.SetAsString(TPN_Sistema::GetUID(true));
    FValoresCarregados.insert(identidade.AsString(), ValoresDaLinha());
}

QList<Variant> TAbsDtSet::ValoresDaLinha() const
{
    QList<Variant> valores;
    valores.reserve(FieldCount());
    for (int i = 0; i < FieldCount(); ++i)
        valores.append(Fields(i)->AsVariant());
    return valores;
}

void TAbsDtSet::EmptyDataSet()
{
    FValoresCarregados.clear();
    TDtSetTemp::EmptyDataSet();
}

void TAbsDtSet::DoAfterClose()
{
    FValoresCarregados.clear();
    TDtSetTemp::DoAfterClose();
}

const std::vector<TAbsDtSet::TColuna> &TAbsDtSet::ColunasDaTabela()
{
    if (!FColunas.empty() || FDefTabela.Fields.isEmpty())
        return FColunas;
    for (const QString &nome : std::as_const(FDefTabela.Fields)) {
        const TField &campo = FieldByName(nome);
        FColunas.push_back({ campo.Index(), NomeDeColuna(nome), ContemNome(FDefTabela.PrimaryKeys, nome),
            TemHora(campo.DataType()), campo.SemConflito() });
    }
    return FColunas;
}

// The columns changed since the row was loaded are set; the key and those columns, with their
// loaded values or the values being written, find the row; a column stamped on every save
// (TField::SemConflito) is set but not compared. Without a key every column takes part in
// finding it by its loaded value alone, lest the condition match another row. A row
// whose loaded values are unknown (its state came from elsewhere) is written whole, by its key.
// Nothing changed still runs, setting the key to itself, so that a row removed meanwhile is
// noticed.
void TAbsDtSet::EnfileirarAtualizacao(TFilaAtualizacao &pFila)
{
    const std::vector<TColuna> &colunas = ColunasDaTabela();
    const auto achados = FValoresCarregados.constFind(FieldByName(RegSt_UUID).AsString());
    const QList<Variant> *carregados = achados != FValoresCarregados.cend() ? &*achados : nullptr;
    if (pFila.Linhas.empty())
        pFila.Atuais.reserve(size_t(RecordCount()) * colunas.size());
    const size_t inicio = pFila.Atuais.size();
    for (const TColuna &coluna : colunas)
        pFila.Atuais.push_back(Fields(coluna.Campo)->AsVariant());
    TAtualizacao update { FormaDaAtualizacao(pFila.Atuais.data() + inicio, carregados),
        carregados ? *carregados : QList<Variant>() };
    if (!pFila.Linhas.empty() && pFila.Linhas.back().Forma == update.Forma)
        update.Forma = pFila.Linhas.back().Forma;
    pFila.Linhas.push_back(std::move(update));
    if (EnvioImediato())
        ExecutarAtualizacoes(pFila);
}

void TAbsDtSet::ExecutarAtualizacoes(TFilaAtualizacao &pFila)
{
    const size_t largura = ColunasDaTabela().size();
    QList<Variant> valores;
    for (; pFila.Executadas < pFila.Linhas.size(); ++pFila.Executadas)
        ExecutarAtualizacao(
            pFila.Linhas[pFila.Executadas], pFila.Atuais.data() + pFila.Executadas * largura, valores);
}

void TAbsDtSet::ExecutarAtualizacao(
    const TAtualizacao &pUpdate, const Variant *pAtuais, QList<Variant> &pValores)
{
    QByteArray soOCarregado = pUpdate.Forma;
    for (char &letra : soOCarregado)
        letra = SoOCarregado(letra);
    // The count of touched rows is a call into the server: read once per statement run.
    qint64 tocadas = ExecutarForma(soOCarregado, pUpdate, pAtuais, pValores).RowsAffected();
    if (tocadas == 0 && pUpdate.AceitaAlgumNovo())
        tocadas = ExecutarForma(pUpdate.Forma, pUpdate, pAtuais, pValores).RowsAffected();
    ExigirLinhaAfetada(tocadas);
}

// The new values go first, then those of the conditions, in column order.
TAbsQuery &TAbsDtSet::ExecutarForma(
    const QByteArray &pForma, const TAtualizacao &pUpdate, const Variant *pAtuais, QList<Variant> &pValores)
{
    const std::vector<TColuna> &colunas = ColunasDaTabela();
    pValores.clear();
    for (size_t i = 0; i < colunas.size(); ++i)
        if (pForma[qsizetype(2 * i)] == LetraDefine)
            pValores.append(pAtuais[i]);
    for (size_t i = 0; i < colunas.size(); ++i) {
        const char condicao = pForma[qsizetype(2 * i + 1)];
        const Variant &atual = pAtuais[i];
        if (condicao != '-')
            ValoresDaCondicao(condicao,
                pUpdate.Carregados.isEmpty() ? atual : pUpdate.Carregados.at(colunas[i].Campo), atual,
                pValores);
    }
    TAbsQuery &query = ConsultaDeAtualizacao(pForma);
    query.SetParamValues(pValores);
    query.ExecSQL();
    return query;
}

QByteArray TAbsDtSet::FormaDaAtualizacao(const Variant *pAtuais, const QList<Variant> *pCarregados)
{
    const std::vector<TColuna> &colunas = ColunasDaTabela();
    const bool temChave
        = std::any_of(colunas.begin(), colunas.end(), [](const TColuna &c) { return c.Chave; });
    QByteArray forma(qsizetype(colunas.size()) * 2, '-');
    bool algumaDefinida = false;
    for (size_t i = 0; i < colunas.size(); ++i) {
        const TColuna &coluna = colunas[i];
        const bool mudou = !pCarregados || !(pAtuais[i] == pCarregados->at(coluna.Campo));
        if (mudou) {
            forma[qsizetype(2 * i)] = LetraDefine;
            algumaDefinida = true;
        }
        char &condicao = forma[qsizetype(2 * i + 1)];
        if (coluna.Chave)
            condicao = LetraChave;
        else if (pCarregados && !temChave)
            condicao = CondicaoDoCarregado(coluna.TemHora, pCarregados->at(coluna.Campo));
        else if (pCarregados && mudou && !coluna.SemConflito)
            condicao = OuONovo(CondicaoDoCarregado(coluna.TemHora, pCarregados->at(coluna.Campo)));
    }
    if (!algumaDefinida)
        for (size_t i = 0; i < colunas.size(); ++i)
            if (colunas[i].Chave || !temChave)
                forma[qsizetype(2 * i)] = LetraDefine;
    return forma;
}

// "update T set A = ?, B = ? where <conditions>" for the letters of pForma, prepared once per save.
TAbsQuery &TAbsDtSet::ConsultaDeAtualizacao(const QByteArray &pForma)
{
    std::unique_ptr<TAbsQuery> &query = FQr_Update[pForma];
    if (!query) {
        const std::vector<TColuna> &colunas = ColunasDaTabela();
        QStringList atribuicoes;
        QStringList condicoes;
        for (size_t i = 0; i < colunas.size(); ++i) {
            if (pForma[qsizetype(2 * i)] == LetraDefine)
                atribuicoes.append(QStringLiteral("  ") + colunas[i].Nome + QStringLiteral(" = ?"));
            if (pForma[qsizetype(2 * i + 1)] != '-')
                condicoes.append(TextoDaCondicao(pForma[qsizetype(2 * i + 1)], colunas[i].Nome));
        }
        QString texto = QStringLiteral("update ") + NomeDeColuna(FDefTabela.TableName)
            + QStringLiteral(" set\r") + atribuicoes.join(QStringLiteral(",\r"));
        if (!condicoes.isEmpty())
            texto += QStringLiteral("\r where ") + condicoes.join(QStringLiteral(" and "));
        query = NovaConsulta(texto, true);
    }
    if (!query->Prepared())
        query->Prepare();
    return *query;
}

// ---- what the last write sent -------------------------------------------------------------------

// The queues, all run, become what the read-back needs: each row's key and, for an update, the
// values it set, moved out of the queues' buffers; the rest of each row is let go.
void TAbsDtSet::RegistrarEscritas(TFilaEscrita &pInsert, TFilaAtualizacao &pUpdate, TFilaEscrita &pDelete)
{
    // A key of its own buffer, the queue's let go: the keys are a small part of each row.
    const auto soAsChaves = [this](TFilaEscrita &pFila, TRegStatus pEstado) {
        if (pFila.Linhas == 0)
            return;
        TEscritas escritas { pEstado, {}, { { pFila.Linhas, {} } } };
        escritas.Valores.reserve(pFila.Linhas * pFila.Chaves.size());
        for (size_t inicio = 0; inicio < pFila.Valores.size(); inicio += pFila.Campos.size())
            for (size_t chave : pFila.Chaves)
                escritas.Valores.push_back(std::move(pFila.Valores[inicio + chave]));
        pFila.Valores = {};
        FUltimasEscritas.push_back(std::move(escritas));
    };
    soAsChaves(pInsert, RegSt_Inserting);
    if (!pUpdate.Linhas.empty()) {
        const std::vector<TColuna> &colunas = ColunasDaTabela();
        std::vector<size_t> chaves;
        for (const QString &chave : FDefTabela.PrimaryKeys)
            for (size_t i = 0; i < colunas.size(); ++i)
                if (MesmoNome(colunas[i].Nome, chave))
                    chaves.push_back(i);
        TEscritas escritas { RegSt_Editing, {}, {} };
        ManterDeCadaLinha(pUpdate.Atuais, colunas.size(),
            [&](Variant *pLinha, size_t pIndice, std::vector<Variant> &pManter) {
                for (size_t chave : chaves)
                    pManter.push_back(pLinha[chave]);
                const QByteArray &forma = pUpdate.Linhas[pIndice].Forma;
                const bool mesmoTrecho = pIndice > 0 && pUpdate.Linhas[pIndice - 1].Forma == forma;
                if (mesmoTrecho)
                    ++escritas.Trechos.back().Linhas;
                else
                    escritas.Trechos.push_back({ 1, {} });
                for (size_t i = 0; i < colunas.size(); ++i)
                    if (forma[qsizetype(2 * i)] == LetraDefine) {
                        pManter.push_back(std::move(pLinha[i]));
                        if (!mesmoTrecho)
                            escritas.Trechos.back().Colunas.append(colunas[i].Nome);
                    }
            });
        escritas.Valores = std::move(pUpdate.Atuais);
        pUpdate.Linhas = {};
        FUltimasEscritas.push_back(std::move(escritas));
    }
    soAsChaves(pDelete, RegSt_Deleting);
    EsquecerEscritasAoConfirmar();
}

// Once the commit is acknowledged nothing of the write is in doubt any more.
void TAbsDtSet::EsquecerEscritasAoConfirmar()
{
    if (FUltimasEscritas.empty())
        return;
    TransacaoDaDefinicao().AposConfirmar([conjunto = QPointer<TAbsDtSet>(this)] {
        if (conjunto)
            conjunto->FUltimasEscritas.clear();
    });
}

QList<TAbsDtSet::TEscrita> TAbsDtSet::UltimasEscritas() const
{
    const size_t chaves = size_t(FDefTabela.PrimaryKeys.size());
    QList<TEscrita> escritas;
    for (const TEscritas &enviadas : FUltimasEscritas) {
        const Variant *valor = enviadas.Valores.data();
        for (const TEscritas::TTrecho &trecho : enviadas.Trechos)
            for (size_t linha = 0; linha < trecho.Linhas; ++linha) {
                TEscrita escrita { enviadas.Estado, QList<Variant>(valor, valor + chaves), trecho.Colunas,
                    {} };
                valor += chaves;
                escrita.Valores = QList<Variant>(valor, valor + trecho.Colunas.size());
                valor += trecho.Colunas.size();
                escritas.append(std::move(escrita));
            }
    }
    return escritas;
}

namespace {

// A value read back equals the one sent: numbers and moments within what the column keeps (a
// moment in ten-thousandths of a second, days as a fraction), text as it reads.
bool MesmoValor(const Variant &pEnviado, const Variant &pLido)
{
    if (pEnviado.IsNull() || pLido.IsNull())
        return pEnviado.IsNull() == pLido.IsNull();
    bool numeroEnviado = false;
    bool numeroLido = false;
    const double enviado = pEnviado.AsString().toDouble(&numeroEnviado);
    const double lido = pLido.AsString().toDouble(&numeroLido);
    if (pEnviado.IsDateTime() || pLido.IsDateTime())
        return qAbs(pEnviado.AsFloat() - pLido.AsFloat()) < 1e-6;
    if (numeroEnviado && numeroLido)
        return qAbs(enviado - lido) <= 1e-9 * qMax(1.0, qAbs(enviado));
    return pEnviado.AsString() == pLido.AsString();
}

} // namespace

bool TAbsDtSet::EscritaGravada(const TEscrita &pEscrita, TAbsTransaction &pTransacao) const
{
    QStringList condicoes;
    for (const QString &chave : FDefTabela.PrimaryKeys)
        condicoes.append(chave + QStringLiteral(" = ?"));
    if (condicoes.isEmpty())
        throw TExceptionErroInterno(
            QStringLiteral("Tabela sem chave primária: %1").arg(FDefTabela.TableName));
    const QString colunas = pEscrita.Colunas.isEmpty() ? QStringLiteral("1") : pEscrita.Colunas.join(u", ");
    std::unique_ptr<TAbsQuery> leitura(pTransacao.GetNewAbsQuery());
    leitura->SetParamBindByPosition(true);
    leitura->SQL().SetText(QStringLiteral("select ") + colunas + QStringLiteral(" from ")
        + FDefTabela.TableName + QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")));
    leitura->SetParamValues(pEscrita.Chave);
    return EmTransacao(pTransacao, [&] {
        leitura->Open();
        const bool existe = !leitura->Eof();
        bool iguais = existe;
        for (qsizetype i = 0; iguais && i < pEscrita.Colunas.size(); ++i)
            iguais = MesmoValor(pEscrita.Valores.at(i), leitura->Fields(int(i))->AsVariant());
        leitura->Close();
        return pEscrita.Estado == RegSt_Deleting ? !existe : iguais;
    });
}
