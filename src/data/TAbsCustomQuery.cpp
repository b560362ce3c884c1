#include "data/TAbsCustomQuery.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBase.h"
#include "data/TabsUpdateSQL.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbSqlText.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"

#include <QMutex>
#include <ibase.h>

namespace {

struct TEstadoRastreio {
    QMutex Lock;
    TAbsCustomQuery::TRastreio Rastreio;
};

TEstadoRastreio &EstadoRastreio()
{
    static TEstadoRastreio estado;
    return estado;
}

TAbsCustomQuery::TRastreio RastreioAtual()
{
    QMutexLocker locker(&EstadoRastreio().Lock);
    return EstadoRastreio().Rastreio;
}

bool ExecuteBlockComRetorno(const QString &pTexto)
{
    const QString texto = pTexto.trimmed().toUpper();
    return texto.startsWith(QLatin1String("EXECUTE BLOCK")) && texto.contains(QLatin1String("RETURNS"));
}

QStringView SemBrancosFinais(QStringView pTexto)
{
    while (pTexto.endsWith(QLatin1Char(' ')))
        pTexto.chop(1);
    return pTexto;
}

QString TextoDoValor(const Variant &pValor)
{
    if (pValor.IsNullOrEmpty())
        return QStringLiteral("<NULL>");
    try {
        return pValor.AsString();
    } catch (const std::exception &) {
        return QStringLiteral("<?>");
    }
}

constexpr unsigned CharSetOctets = 1;
constexpr unsigned CharSetUnicodeFss = 3;
constexpr unsigned CharSetUtf8 = 4;

int BytesPorCaractere(unsigned pCharSet)
{
    switch (pCharSet) {
    case CharSetUtf8:
        return 4;
    case CharSetUnicodeFss:
        return 3;
    default:
        return 1;
    }
}

// Scaled integers are decimals with the digits their storage holds.
TFieldType TipoInteiro(const TFbColumn &pColumn, TFieldType pSemEscala, int pDigitos, TFieldDef &pDef)
{
    if (pColumn.Scale >= 0)
        return pSemEscala;
    pDef.Size = -pColumn.Scale;
    pDef.Precision = pDigitos;
    return ftBCD;
}

TFieldType TipoDaColuna(const TFbColumn &pColumn, TFieldDef &pDef)
{
    const bool octetos = pColumn.CharSet == CharSetOctets;
    switch (pColumn.SqlType) {
    case SQL_TEXT:
        pDef.Size = int(pColumn.Length) / BytesPorCaractere(pColumn.CharSet);
        return octetos ? ftBytes : ftFixedChar;
    case SQL_VARYING:
        pDef.Size = int(pColumn.Length) / BytesPorCaractere(pColumn.CharSet);
        return octetos ? ftVarBytes : ftString;
    case SQL_SHORT:
        return TipoInteiro(pColumn, ftSmallint, 4, pDef);
    case SQL_LONG:
        return TipoInteiro(pColumn, ftInteger, 9, pDef);
    case SQL_INT64:
        return TipoInteiro(pColumn, ftLargeint, 18, pDef);
    case SQL_FLOAT:
        return ftSingle;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return ftFloat;
    case SQL_BOOLEAN:
        return ftBoolean;
    case SQL_TYPE_DATE:
        return ftDate;
    case SQL_TYPE_TIME:
        return ftTime;
    case SQL_TIMESTAMP:
        return ftTimeStamp;
    case SQL_BLOB:
        return pColumn.IsTextBlob() ? ftMemo : ftBlob;
    default:
        // A bare NULL column: a text that never holds anything.
        return ftString;
    }
}

TFieldDef DefinicaoDaColuna(const TFbColumn &pColumn)
{
    TFieldDef def;
    def.Name = pColumn.Alias;
    def.DataType = TipoDaColuna(pColumn, def);
    def.Required = !pColumn.Nullable;
    def.ReadOnly = pColumn.Relation.isEmpty(); // an expression belongs to no relation
    return def;
}

// Result columns may share a name ("select A.ID, B.ID"); the later ones get "_1", "_2"...
QString NomeLivre(const TFieldDefs &pDefs, const QString &pNome)
{
    if (pDefs.IndexOf(pNome) < 0)
        return pNome;
    for (int n = 1;; ++n) {
        const QString nome = pNome + QLatin1Char('_') + QString::number(n);
        if (pDefs.IndexOf(nome) < 0)
            return nome;
    }
}

} // namespace

TAbsCustomQuery::TAbsCustomQuery(QObject *AOwner)
    : TDataSet(AOwner)
    , FSQLProxy([this] { TextoAlterado(); })
{
    // A data object lends its transaction, and with it the transaction's connection.
    if (auto *dono = qobject_cast<TBase *>(AOwner))
        SetAbsTransaction(dono->Transaction());
    else if (auto *transacao = qobject_cast<TAbsTransaction *>(AOwner))
        SetAbsTransaction(transacao);
}

TAbsCustomQuery::~TAbsCustomQuery()
{
    LiberarComando();
}

TAbsDataBase *TAbsCustomQuery::AbsDataBase() const
{
    return FAbsDataBase;
}

TAbsTransaction *TAbsCustomQuery::AbsTransaction() const
{
    return FAbsTransaction;
}

void TAbsCustomQuery::SetAbsDataBase(TAbsDataBase *pAbsDataBase)
{
    if (FAbsDataBase == pAbsDataBase)
        return;
    if (FAbsDataBase)
        disconnect(FAbsDataBase, nullptr, this, nullptr);
    LiberarComando();
    FAbsDataBase = pAbsDataBase;
    // The server objects of a statement die with the attachment that made them.
    if (FAbsDataBase)
        connect(FAbsDataBase, &TAbsDataBase::ConexaoFechando, this, [this] { LiberarComando(); });
}

void TAbsCustomQuery::SetAbsTransaction(TAbsTransaction *pAbsTransaction)
{
    FAbsTransaction = pAbsTransaction;
    if (FAbsTransaction && FAbsTransaction->AbsDataBase())
        SetAbsDataBase(FAbsTransaction->AbsDataBase());
}

QStringList TAbsCustomQuery::ParamNames() const
{
    // Parsing the text is the dearest step of a parameter look-up; the names change only
    // with the text.
    if (!FParamNames) {
        QStringList nomes = TFbSqlText::ConvertNamedParams(FSQLProxy.Text()).Names;
        nomes.removeDuplicates();
        FParamNames = std::move(nomes);
    }
    return *FParamNames;
}

TAbsParam TAbsCustomQuery::ParamByName(const QString &pName)
{
    const QString nome = pName.trimmed().toUpper();
    if (!ParamNames().contains(nome))
        throw TExceptionErroInterno(QStringLiteral("Parâmetro '%1' não encontrado!").arg(pName));
    return TAbsParam(FParamValues[nome]);
}

void TAbsCustomQuery::SetParamBindByPosition(bool pValue)
{
    FParamBindByPosition = pValue;
    FPositionalValues.clear();
}

void TAbsCustomQuery::VerificarTransacao() const
{
    if (!FAbsTransaction || !FAbsTransaction->InTransaction())
        throw TExceptionErroInterno(QStringLiteral("Não foi iniciado a transação!"));
}

TFbTransaction &TAbsCustomQuery::TransacaoServidor() const
{
    VerificarTransacao();
    TFbTransaction *transacao = FAbsTransaction->InternalTransaction();
    // Open levels whose server transaction went with a lost connection.
    if (!transacao || !transacao->IsActive())
        throw EFbError(QStringLiteral("A transação não está ativa."), { isc_conn_lost });
    return *transacao;
}

TFbStatement &TAbsCustomQuery::PrepararSeNecessario()
{
    TFbTransaction &transacao = TransacaoServidor();
    if (!FStatement || FStatementAttachment != &transacao.Attachment()) {
        LiberarComando();
        FStatement = std::make_unique<TFbStatement>(transacao.Attachment());
        FStatementAttachment = &transacao.Attachment();
    }
    if (!FStatement->IsPrepared()) {
        // Also by position the ":NAME" placeholders count, one per occurrence.
        FStatement->Prepare(transacao, FSQLProxy.Text(), TFbParamStyle::Named);
        CarregarDefinicoes();
    }
    return *FStatement;
}

void TAbsCustomQuery::CarregarDefinicoes()
{
    Close();
    FieldDefs().Clear();
    FTrimmedText.clear();
    for (int i = 0; i < FStatement->ColumnCount(); ++i) {
        const TFbColumn &coluna = FStatement->Column(i);
        TFieldDef def = DefinicaoDaColuna(coluna);
        def.Name = NomeLivre(FieldDefs(), def.Name);
        FieldDefs().Add(def);
        FTrimmedText.append(coluna.IsText() && !coluna.IsBlob());
    }
}

void TAbsCustomQuery::Prepare()
{
    PrepararSeNecessario();
}

void TAbsCustomQuery::Unprepare()
{
    FValoresPorPosicao.clear();
    Close();
    FieldDefs().Clear();
    FTrimmedText.clear();
    if (!FStatement)
        return;
    try {
        FStatement->Unprepare();
    } catch (const EFbError &) {
        // A statement of a lost attachment is gone on the server; its handle is freed.
    }
}

bool TAbsCustomQuery::Prepared() const
{
    return FStatement && FStatement->IsPrepared();
}

void TAbsCustomQuery::LiberarComando()
{
    Unprepare();
    FStatement.reset();
    FStatementAttachment = nullptr;
}

void TAbsCustomQuery::TextoAlterado()
{
    Unprepare();
    FParamNames.reset();
    FParamValues.clear();
}

bool TAbsCustomQuery::RetornaLinhas() const
{
    return FStatement->OpensCursor() || ExecuteBlockComRetorno(FSQLProxy.Text());
}

void TAbsCustomQuery::AplicarParametros()
{
    if (FParamBindByPosition) {
        if (FPositionalValues.size() != FStatement->ParamCount())
            throw TExceptionErroInterno(
                QStringLiteral("O comando tem %1 parâmetros e foram informados %2 valores!")
                    .arg(FStatement->ParamCount())
                    .arg(FPositionalValues.size()));
        for (int i = 0; i < FPositionalValues.size(); ++i)
            FStatement->SetParam(i, FPositionalValues.at(i));
        return;
    }
    // Position by position, each name looked up once per preparation: a statement run once
    // per row would otherwise compare every name of the text at every run. A name never
    // assigned gets its unassigned value, which is sent as Null.
    const QStringList &nomes = FStatement->ParamNamesByPosition();
    if (FValoresPorPosicao.size() != size_t(nomes.size())) {
        FValoresPorPosicao.clear();
        for (const QString &nome : nomes)
            FValoresPorPosicao.push_back(&FParamValues[nome]);
    }
    for (size_t i = 0; i < FValoresPorPosicao.size(); ++i)
        FStatement->SetParam(int(i), *FValoresPorPosicao[i]);
}

void TAbsCustomQuery::Rastrear() const
{
    const TRastreio rastreio = RastreioAtual();
    if (!rastreio)
        return;
    QString mensagem = FSQLProxy.Text();
    if (FParamBindByPosition) {
        for (int i = 0; i < FPositionalValues.size(); ++i)
            mensagem += QStringLiteral("\r\n:%1 = %2").arg(i + 1).arg(TextoDoValor(FPositionalValues.at(i)));
    } else {
        for (const QString &nome : FStatement->ParamNames()) {
            const auto item = FParamValues.find(nome);
            mensagem += QStringLiteral("\r\n:%1 = %2")
                            .arg(nome, TextoDoValor(item == FParamValues.end() ? Variant() : item->second));
        }
    }
    rastreio(QString::fromLatin1(metaObject()->className()), objectName(), mensagem);
}

void TAbsCustomQuery::ExecutarPorTipo()
{
    PrepararSeNecessario();
    AplicarParametros();
    Rastrear();
    if (RetornaLinhas())
        Abrir();
    else
        Executar();
}

void TAbsCustomQuery::ExecSQL()
{
    PrepararSeNecessario();
    AplicarParametros();
    Rastrear();
    Executar();
}

qint64 TAbsCustomQuery::RowsAffected() const
{
    return FStatement ? FStatement->RowsAffected() : 0;
}

void TAbsCustomQuery::Abrir()
{
    Close();
    FStatement->Open(TransacaoServidor());
    AbrirDataSet(TCarga::Cursor);
}

void TAbsCustomQuery::Executar()
{
    Close();
    FStatement->Execute(TransacaoServidor());
    // Returned values (EXECUTE PROCEDURE, RETURNING) are read as one row.
    if (FStatement->HasRow())
        AbrirDataSet(TCarga::LinhaExecutada);
}

// The rows go into the store between the dataset's opening and its after-open step, with
// the controls silent, so that listeners and grids meet the dataset already filled.
void TAbsCustomQuery::AbrirDataSet(TCarga pCarga)
{
    FCarga = pCarga;
    FLinhasPassadas = 0;
    FLeituras.clear();
    DisableControls();
    try {
        TDataSet::Open();
    } catch (...) {
        FCarga = TCarga::Nenhuma;
        EnableControls();
        throw;
    }
    EnableControls();
}

void TAbsCustomQuery::DoAfterOpen()
{
    if (FCarga != TCarga::Nenhuma) {
        const TCarga carga = FCarga;
        FCarga = TCarga::Nenhuma;
        if (carga == TCarga::LinhaExecutada)
            ArmazenarLinhaAtual();
        else
            CarregarLinhas();
        FetchedCount(); // brings the view, and with it Eof, up to the rows just stored
    }
    TDataSet::DoAfterOpen();
}

void TAbsCustomQuery::CarregarLinhas()
{
    if (FUniDirectional) {
        if (BuscarLinha())
            BuscarLinha();
        return;
    }
    if (FRowsetSize == 0 || Filtered() || !IndexName().isEmpty() || !FAbsTransaction) {
        while (BuscarLinha()) { }
        return;
    }
    FLeituraPendente = true;
    FTransacaoDaLeitura = FAbsTransaction;
    FTransacaoDaLeitura->RegistrarLeitura(this);
    FetchRows(FRowsetSize);
}

// Whole rowsets, so that a grid's row-by-row reads cost one round each.
void TAbsCustomQuery::FetchRows(int pMax)
{
    const int rowset = qMax(FRowsetSize, 1); // the size may have changed since the opening
    const int alvo = pMax < 0 ? -1 : (pMax + rowset - 1) / rowset * rowset;
    try {
        for (int lidas = 0; FLeituraPendente && (alvo < 0 || lidas < alvo); ++lidas)
            if (!BuscarLinha())
                EncerrarLeitura();
    } catch (...) {
        EncerrarLeitura();
        throw;
    }
}

void TAbsCustomQuery::EncerrarLeitura()
{
    if (!FLeituraPendente)
        return;
    FLeituraPendente = false;
    if (FTransacaoDaLeitura)
        FTransacaoDaLeitura->RemoverLeitura(this);
    FTransacaoDaLeitura = nullptr;
    if (FStatement)
        FStatement->CloseCursor();
}

bool TAbsCustomQuery::BuscarLinha()
{
    if (!FStatement->IsOpen() || !FStatement->Fetch())
        return false;
    ArmazenarLinhaAtual();
    return true;
}

void TAbsCustomQuery::DoAfterClose()
{
    EncerrarLeitura();
    if (FStatement)
        FStatement->CloseCursor();
    TDataSet::DoAfterClose();
}

// A one-way query holds the current row and the next one. Moving onto the next row drops
// the current one and reads the row after; moving back is refused.
TabsUpdateSQL *TAbsCustomQuery::UpdateObject() const
{
    return FUpdateObject;
}

void TAbsCustomQuery::SetUpdateObject(TabsUpdateSQL *pUpdateObject)
{
    FUpdateObject = pUpdateObject;
}

void TAbsCustomQuery::DoBeforePost()
{
    TDataSet::DoBeforePost();
    if (FUpdateObject)
        FUpdateObject->Apply(State() == dsInsert ? TUpdateKind::ukInsert : TUpdateKind::ukModify);
}

void TAbsCustomQuery::DoBeforeDelete()
{
    TDataSet::DoBeforeDelete();
    if (FUpdateObject)
        FUpdateObject->Apply(TUpdateKind::ukDelete);
}

void TAbsCustomQuery::DoAfterScroll()
{
    if (FUniDirectional && State() == dsBrowse) {
        if (Bof() && FLinhasPassadas > 0)
            throw TExceptionErroInterno(
                QStringLiteral("Consulta unidirecional: as linhas lidas não voltam!"));
        if (CurrentRow() == 1) {
            // Last reads on to the final row and leaves Eof set, as it does elsewhere.
            const bool ateOFim = Eof();
            do
                AvancarJanela();
            while (ateOFim && RecordCount() > 1);
            if (ateOFim)
                Next();
        }
    }
    TDataSet::DoAfterScroll();
}

bool TAbsCustomQuery::HearsScrolls() const
{
    return TDataSet::HearsScrolls() || FUniDirectional;
}

void TAbsCustomQuery::AvancarJanela()
{
    DisableControls();
    try {
        KeepOnlyRow(1);
        ++FLinhasPassadas;
        BuscarLinha();
        RecordCount();
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

void TAbsCustomQuery::ArmazenarLinhaAtual()
{
    AppendStoredCells([this](TDataSetStore &pStore, int pSlot) {
        if (FLeituras.empty())
            PlanejarLeituras(pStore);
        for (int i = 0; i < int(FLeituras.size()); ++i)
            LerColuna(pStore, pSlot, i);
    });
}

void TAbsCustomQuery::PlanejarLeituras(const TDataSetStore &pStore)
{
    const int colunas = std::min(FStatement->ColumnCount(), pStore.ColumnCount());
    for (int i = 0; i < colunas; ++i)
        FLeituras.push_back(LeituraDaColuna(FStatement->Column(i), pStore.Storage(i)));
}

TAbsCustomQuery::TLeitura TAbsCustomQuery::LeituraDaColuna(
    const TFbColumn &pColuna, TDataSetStore::TStorage pGuarda)
{
    using TStorage = TDataSetStore::TStorage;
    const auto se = [pGuarda](TStorage pEsperada, TLeitura pLeitura) {
        return pGuarda == pEsperada ? pLeitura : TLeitura::Variante;
    };
    switch (pColuna.SqlType) {
    case SQL_SHORT:
    case SQL_LONG:
        return pColuna.Scale < 0 ? se(TStorage::Double, TLeitura::Double)
                                 : se(TStorage::Int32, TLeitura::Int32);
    case SQL_INT64:
        return pColuna.Scale < 0 ? se(TStorage::Double, TLeitura::Double)
                                 : se(TStorage::Int64, TLeitura::Int64);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return se(TStorage::Double, TLeitura::Double);
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
        return se(TStorage::Double, TLeitura::DataHora);
    case SQL_BOOLEAN:
        return se(TStorage::Bool, TLeitura::Logico);
    case SQL_TEXT:
    case SQL_VARYING:
        return pColuna.CharSet == CharSetOctets ? TLeitura::Variante : se(TStorage::String, TLeitura::Texto);
    case SQL_BLOB:
        return pColuna.IsTextBlob() ? se(TStorage::String, TLeitura::Texto) : TLeitura::Variante;
    default:
        return TLeitura::Variante;
    }
}

// A new row's cells start null.
void TAbsCustomQuery::LerColuna(TDataSetStore &pStore, int pSlot, int pColuna)
{
    if (FStatement->IsNull(pColuna))
        return;
    switch (FLeituras[size_t(pColuna)]) {
    case TLeitura::Int32:
        pStore.SetInt32(pColuna, pSlot, qint32(FStatement->IntegerValue(pColuna)));
        break;
    case TLeitura::Int64:
        pStore.SetInt64(pColuna, pSlot, FStatement->IntegerValue(pColuna));
        break;
    case TLeitura::Double:
        pStore.SetDouble(pColuna, pSlot, FStatement->FloatValue(pColuna));
        break;
    case TLeitura::DataHora:
        pStore.SetDouble(pColuna, pSlot, FStatement->DateTimeValue(pColuna));
        break;
    case TLeitura::Logico:
        pStore.SetBool(pColuna, pSlot, FStatement->BooleanValue(pColuna));
        break;
    case TLeitura::Texto:
        FStatement->TextValue(pColuna, FTexto);
        pStore.SetText(
            pColuna, pSlot, FTrimmedText.at(pColuna) ? SemBrancosFinais(FTexto) : QStringView(FTexto));
        break;
    case TLeitura::Variante: {
        const Variant valor = FStatement->Value(pColuna);
        if (FTrimmedText.at(pColuna) && valor.Value().typeId() == QMetaType::QString)
            pStore.Store(pColuna, pSlot, Variant(SemBrancosFinais(valor.Value().toString()).toString()));
        else
            pStore.Store(pColuna, pSlot, valor);
        break;
    }
    }
}

void TAbsCustomQuery::InstalarRastreio(TRastreio pRastreio)
{
    QMutexLocker locker(&EstadoRastreio().Lock);
    EstadoRastreio().Rastreio = std::move(pRastreio);
}
