#include "data/TAbsCustomQuery.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbSqlText.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"

#include <QMutex>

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

QString SemBrancosFinais(const QString &pTexto)
{
    qsizetype fim = pTexto.size();
    while (fim > 0 && pTexto.at(fim - 1) == QLatin1Char(' '))
        --fim;
    return pTexto.left(fim);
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

} // namespace

TAbsField::TAbsField(const TAbsCustomQuery *pQuery, int pIndex)
    : FQuery(pQuery)
    , FIndex(pIndex)
{
}

QString TAbsField::FieldName() const
{
    return FQuery->FFieldNames.at(FIndex);
}

Variant TAbsField::AsVariant() const
{
    return FQuery->ValorDoCampo(FIndex);
}

bool TAbsField::IsNull() const
{
    return AsVariant().IsNullOrEmpty();
}

QString TAbsField::AsString() const
{
    const Variant valor = AsVariant();
    return valor.IsNullOrEmpty() ? QString() : valor.AsString();
}

int TAbsField::AsInteger() const
{
    const Variant valor = AsVariant();
    return valor.IsNullOrEmpty() ? 0 : valor.AsInteger();
}

qint64 TAbsField::AsLargeInt() const
{
    const Variant valor = AsVariant();
    return valor.IsNullOrEmpty() ? 0 : valor.AsInt64();
}

double TAbsField::AsFloat() const
{
    const Variant valor = AsVariant();
    return valor.IsNullOrEmpty() ? 0.0 : valor.AsFloat();
}

TDateTime TAbsField::AsDateTime() const
{
    const Variant valor = AsVariant();
    return valor.IsNullOrEmpty() ? 0.0 : valor.AsDateTime();
}

TAbsCustomQuery::TAbsCustomQuery(QObject *AOwner)
    : QObject(AOwner)
    , FSQLProxy([this] { TextoAlterado(); })
{
    if (auto *transacao = qobject_cast<TAbsTransaction *>(AOwner))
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
    QStringList nomes = TFbSqlText::ConvertNamedParams(FSQLProxy.Text()).Names;
    nomes.removeDuplicates();
    return nomes;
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
        throw EFbError(QStringLiteral("A transação não está ativa."), {});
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
        FFieldNames.clear();
        FTrimmedText.clear();
        for (int i = 0; i < FStatement->ColumnCount(); ++i) {
            const TFbColumn &coluna = FStatement->Column(i);
            FFieldNames.append(coluna.Alias);
            FTrimmedText.append(coluna.IsText() && !coluna.IsBlob());
        }
    }
    return *FStatement;
}

void TAbsCustomQuery::Prepare()
{
    PrepararSeNecessario();
}

void TAbsCustomQuery::Unprepare()
{
    FecharCursor();
    FFieldNames.clear();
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
    FStatement->ClearParams();
    for (const QString &nome : FStatement->ParamNames()) {
        const auto item = FParamValues.find(nome);
        FStatement->SetParam(nome, item == FParamValues.end() ? Variant::Null() : item->second);
    }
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

void TAbsCustomQuery::Abrir()
{
    FecharCursor();
    FStatement->Open(TransacaoServidor());
    FActive = true;
    if (FUniDirectional) {
        if (FStatement->Fetch())
            FRows.append(LinhaAtual());
    } else {
        while (FStatement->Fetch())
            FRows.append(LinhaAtual());
    }
    FEof = FRows.isEmpty();
}

void TAbsCustomQuery::Executar()
{
    FecharCursor();
    FStatement->Execute(TransacaoServidor());
    // Returned values (EXECUTE PROCEDURE, RETURNING) are read as one row.
    if (FStatement->HasRow()) {
        FRows.append(LinhaAtual());
        FEof = false;
    }
}

QList<Variant> TAbsCustomQuery::LinhaAtual() const
{
    QList<Variant> linha;
    linha.reserve(FStatement->ColumnCount());
    for (int i = 0; i < FStatement->ColumnCount(); ++i) {
        Variant valor = FStatement->Value(i);
        if (FTrimmedText.at(i) && valor.Value().typeId() == QMetaType::QString)
            valor = Variant(SemBrancosFinais(valor.Value().toString()));
        linha.append(valor);
    }
    return linha;
}

void TAbsCustomQuery::FecharCursor()
{
    FActive = false;
    FEof = true;
    FRows.clear();
    FRecNo = 0;
    if (FStatement)
        FStatement->CloseCursor();
}

void TAbsCustomQuery::First()
{
    if (FUniDirectional) {
        if (FRecNo != 0)
            throw TExceptionErroInterno(
                QStringLiteral("Consulta unidirecional: as linhas lidas não voltam!"));
        return;
    }
    FRecNo = 0;
    FEof = FRows.isEmpty();
}

void TAbsCustomQuery::Next()
{
    if (FEof)
        return;
    if (FUniDirectional) {
        if (FActive && FStatement->Fetch()) {
            FRows[0] = LinhaAtual();
            ++FRecNo;
        } else {
            FEof = true;
        }
        return;
    }
    if (FRecNo + 1 < FRows.size())
        ++FRecNo;
    else
        FEof = true;
}

int TAbsCustomQuery::RecordCount() const
{
    if (FUniDirectional)
        return FRows.isEmpty() ? 0 : FRecNo + 1;
    return int(FRows.size());
}

TAbsField TAbsCustomQuery::Fields(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FFieldNames.size())
        throw TExceptionErroInterno(QStringLiteral("Campo de índice %1 não existe!").arg(pIndex));
    return TAbsField(this, pIndex);
}

int TAbsCustomQuery::FieldIndex(const QString &pName) const
{
    for (int i = 0; i < FFieldNames.size(); ++i)
        if (FFieldNames.at(i).compare(pName.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TAbsField TAbsCustomQuery::FieldByName(const QString &pName) const
{
    const int indice = FieldIndex(pName);
    if (indice < 0)
        throw TExceptionErroInterno(QStringLiteral("Campo '%1' não encontrado!").arg(pName));
    return TAbsField(this, indice);
}

Variant TAbsCustomQuery::ValorDoCampo(int pIndex) const
{
    if (FRows.isEmpty())
        return Variant::Null();
    const QList<Variant> &linha = FUniDirectional ? FRows.first() : FRows.at(FRecNo);
    return linha.at(pIndex);
}

void TAbsCustomQuery::InstalarRastreio(TRastreio pRastreio)
{
    QMutexLocker locker(&EstadoRastreio().Lock);
    EstadoRastreio().Rastreio = std::move(pRastreio);
}
