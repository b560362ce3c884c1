// The same database work done three ways on one fresh embedded database: our data layer, a
// hand-written loop over the Firebird OO API (the floor) and Qt's QIBASE driver. Prints rows
// per second, the time ratios and the heap each way holds per loaded row.

#include "data/TAbsDataBase.h"
#include "data/TAbsDefTabela.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsLoader.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TDbSchema.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"
#include "data/fb/TFbTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <firebird/Interface.h>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

using namespace Firebird;

namespace {

const char *const Colunas
    = "ID, CODIGO, QTD, VALOR, PESO, DATA, DATAHORA, NOME, DESCRICAO, CIDADE, ATIVO, OBS";
const char *const Estrutura = " (ID integer not null primary key, CODIGO bigint, QTD integer,"
                              " VALOR numeric(15,2), PESO numeric(15,4), DATA date, DATAHORA timestamp,"
                              " NOME varchar(60), DESCRICAO varchar(120), CIDADE varchar(40),"
                              " ATIVO D_SIM_NAO, OBS blob sub_type text)";
const int QtdColunas = 12;
const int DiasAte1899 = 15018; // ISC_DATE counts days from 1858-11-17, TDateTime from 1899-12-30
const int Dia2020 = 43831; // 2020-01-01 as TDateTime

// One row as plain values, made before any timed work.
struct TLinha {
    int Id;
    qint64 Codigo;
    int Qtd;
    qint64 ValorCentavos; // scale 2
    qint64 PesoDecimilesimos; // scale 4
    int Dia; // TDateTime days
    int Segundos; // of DATAHORA's day
    std::string Nome, Descricao, Cidade;
    char Ativo;
    std::string Obs;
};

TLinha Linha(int pId, int pVersao)
{
    static const char *const cidades[] = { "Curitiba", "Londrina", "Maringa", "Cascavel", "Ponta Grossa" };
    const int v = pId + pVersao * 7919;
    return TLinha { pId, qint64(v) * 1000003, v % 1000, (qint64(v) * 37) % 10000000,
        (qint64(v) * 53) % 100000000, Dia2020 + v % 3650, v % 86400, "Cliente numero " + std::to_string(v),
        "Descricao do item " + std::to_string(v) + " para o teste de desempenho", cidades[v % 5],
        v % 2 ? 'S' : 'N',
        "Observacao do registro " + std::to_string(v) + " com algum texto a mais no blob" };
}

std::vector<TLinha> Linhas(int pQtd, int pVersao)
{
    std::vector<TLinha> linhas;
    linhas.reserve(pQtd);
    for (int i = 1; i <= pQtd; ++i)
        linhas.push_back(Linha(i, pVersao));
    return linhas;
}

double Segundos(const std::function<void()> &pTrabalho)
{
    const auto inicio = std::chrono::steady_clock::now();
    pTrabalho();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// Bytes of the heap in use (glibc's count of every malloc, which operator new and Qt's
// containers go through, including the memory-mapped large blocks).
qint64 HeapEmUso()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

struct TMedida {
    double Tempo = 0; // seconds, best of the repetitions
    double BytesPorLinha = -1; // heap held per row after a load; -1 when not measured
};

// Best time of pRepeticoes runs; the heap growth of the last run while its result is held.
TMedida Medir(int pRepeticoes, const std::function<double(qint64 &pHeap)> &pRodada)
{
    TMedida medida { 1e30, -1 };
    for (int i = 0; i < pRepeticoes; ++i) {
        qint64 heap = -1;
        medida.Tempo = std::min(medida.Tempo, pRodada(heap));
        if (heap >= 0)
            medida.BytesPorLinha = double(heap);
    }
    return medida;
}

QString SelectDe(int pQtd)
{
    return QStringLiteral("select %1 from BENCH where ID <= %2").arg(QLatin1String(Colunas)).arg(pQtd);
}

QString Placeholders()
{
    QStringList marcas;
    for (int i = 0; i < QtdColunas; ++i)
        marcas << QStringLiteral("?");
    return marcas.join(QStringLiteral(", "));
}

QString UpdateSQL()
{
    return QStringLiteral(
        "update BENCH_W set CODIGO = ?, QTD = ?, VALOR = ?, PESO = ?, DATA = ?, DATAHORA = ?,"
        " NOME = ?, DESCRICAO = ?, CIDADE = ?, ATIVO = ?, OBS = ? where ID = ?");
}

// ---------------------------------------------------------------- raw OO API

class TBruto {
public:
    explicit TBruto(const QString &pPath)
        : FAttachment(
            TFbAttachment::Connect(TFbConnectParams { {}, 0, pPath, QStringLiteral("SYSDBA"), {}, {} }))
        , FAtt(FAttachment->Handle())
        , FStatus(TFbClient::Master()->getStatus())
    {
    }
    ~TBruto()
    {
        FStatus.dispose();
        FAttachment->Detach();
    }

    // Every row into one buffer of output messages, the blob texts beside it.
    double Carregar(int pQtd, qint64 &pHeap)
    {
        const qint64 antes = HeapEmUso();
        std::vector<unsigned char> linhas;
        std::vector<std::string> blobs;
        const double tempo = Segundos([&] {
            Percorrer(pQtd, [&](const unsigned char *pMsg, unsigned pTamanho, std::string &pBlob) {
                linhas.insert(linhas.end(), pMsg, pMsg + pTamanho);
                blobs.push_back(pBlob);
            });
        });
        pHeap = HeapEmUso() - antes;
        FTamanhoMensagem = FUltimoTamanho;
        FBytesBlob = 0;
        for (const std::string &blob : blobs)
            FBytesBlob += qint64(blob.size());
        return tempo;
    }

    // Reads every column of every row and keeps nothing.
    double Caminhar(int pQtd)
    {
        qint64 soma = 0;
        const double tempo = Segundos([&] {
            Percorrer(pQtd, [&](const unsigned char *pMsg, unsigned, std::string &pBlob) {
                soma += *reinterpret_cast<const ISC_LONG *>(pMsg + FOffsets[0]) + qint64(pBlob.size());
                for (int c = 7; c <= 9; ++c)
                    soma += *reinterpret_cast<const ISC_USHORT *>(pMsg + FOffsets[c]);
            });
        });
        FSoma += soma;
        return tempo;
    }

    double Inserir(const std::vector<TLinha> &pLinhas)
    {
        return Executar(QStringLiteral("insert into BENCH_W (%1) values (%2)")
                            .arg(QLatin1String(Colunas), Placeholders()),
            pLinhas, false);
    }
    double Atualizar(const std::vector<TLinha> &pLinhas) { return Executar(UpdateSQL(), pLinhas, true); }
    double Excluir(int pQtd)
    {
        return Segundos([&] {
            ITransaction *tra = FAtt->startTransaction(&FStatus, 0, nullptr);
            IStatement *stmt = FAtt->prepare(&FStatus, tra, 0, "delete from BENCH_W where ID = ?", 3,
                IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata *meta = stmt->getInputMetadata(&FStatus);
            std::vector<unsigned char> msg(meta->getMessageLength(&FStatus), 0);
            const unsigned offset = meta->getOffset(&FStatus, 0);
            for (int id = 1; id <= pQtd; ++id) {
                *reinterpret_cast<ISC_LONG *>(msg.data() + offset) = id;
                stmt->execute(&FStatus, tra, meta, msg.data(), nullptr, nullptr);
            }
            meta->release();
            stmt->free(&FStatus);
            tra->commit(&FStatus);
        });
    }

    // Reads the write table through, so the garbage its deletes left is collected.
    void Coletar()
    {
        ITransaction *tra = FAtt->startTransaction(&FStatus, 0, nullptr);
        IStatement *stmt = FAtt->prepare(
            &FStatus, tra, 0, "select count(*) from BENCH_W", 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *meta = stmt->getOutputMetadata(&FStatus);
        std::vector<unsigned char> msg(meta->getMessageLength(&FStatus));
        IResultSet *rs = stmt->openCursor(&FStatus, tra, nullptr, nullptr, meta, 0);
        while (rs->fetchNext(&FStatus, msg.data()) == IStatus::RESULT_OK) { }
        rs->close(&FStatus);
        meta->release();
        stmt->free(&FStatus);
        tra->commit(&FStatus);
    }

    qint64 TamanhoMensagem() const { return FTamanhoMensagem; }
    qint64 BytesBlob() const { return FBytesBlob; }
    qint64 Soma() const { return FSoma; }

private:
    using TVisita = std::function<void(const unsigned char *pMsg, unsigned pTamanho, std::string &pBlob)>;

    void Percorrer(int pQtd, const TVisita &pVisita)
    {
        ITransaction *tra = FAtt->startTransaction(&FStatus, 0, nullptr);
        const QByteArray sql = SelectDe(pQtd).toLatin1();
        IStatement *stmt
            = FAtt->prepare(&FStatus, tra, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *meta = stmt->getOutputMetadata(&FStatus);
        const unsigned tamanho = meta->getMessageLength(&FStatus);
        FOffsets.resize(QtdColunas);
        for (int c = 0; c < QtdColunas; ++c)
            FOffsets[c] = meta->getOffset(&FStatus, c);
        const unsigned nullBlob = meta->getNullOffset(&FStatus, QtdColunas - 1);
        std::vector<unsigned char> msg(tamanho);
        std::string blob;
        char segmento[4096];
        IResultSet *rs = stmt->openCursor(&FStatus, tra, nullptr, nullptr, meta, 0);
        while (rs->fetchNext(&FStatus, msg.data()) == IStatus::RESULT_OK) {
            blob.clear();
            if (!*reinterpret_cast<const short *>(msg.data() + nullBlob)) {
                IBlob *b = FAtt->openBlob(&FStatus, tra,
                    reinterpret_cast<ISC_QUAD *>(msg.data() + FOffsets[QtdColunas - 1]), 0, nullptr);
                unsigned lidos = 0;
                int estado;
                while ((estado = b->getSegment(&FStatus, sizeof segmento, segmento, &lidos))
                        == IStatus::RESULT_OK
                    || estado == IStatus::RESULT_SEGMENT)
                    blob.append(segmento, lidos);
                b->close(&FStatus);
            }
            pVisita(msg.data(), tamanho, blob);
        }
        rs->close(&FStatus);
        meta->release();
        stmt->free(&FStatus);
        tra->commit(&FStatus);
        FUltimoTamanho = tamanho;
    }

    static void Varchar(unsigned char *pDestino, const std::string &pTexto)
    {
        const ISC_USHORT tamanho = ISC_USHORT(pTexto.size());
        std::memcpy(pDestino, &tamanho, sizeof tamanho);
        std::memcpy(pDestino + sizeof tamanho, pTexto.data(), tamanho);
    }

    // One prepared statement run once per row in one transaction; pChaveNoFim puts ID last.
    double Executar(const QString &pSQL, const std::vector<TLinha> &pLinhas, bool pChaveNoFim)
    {
        return Segundos([&] {
            ITransaction *tra = FAtt->startTransaction(&FStatus, 0, nullptr);
            const QByteArray sql = pSQL.toLatin1();
            IStatement *stmt
                = FAtt->prepare(&FStatus, tra, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata *meta = stmt->getInputMetadata(&FStatus);
            std::vector<unsigned char> msg(meta->getMessageLength(&FStatus), 0);
            unsigned o[QtdColunas];
            // Parameter positions of ID, CODIGO, ..., OBS.
            for (int c = 0; c < QtdColunas; ++c)
                o[c] = meta->getOffset(&FStatus, pChaveNoFim ? (c == 0 ? QtdColunas - 1 : c - 1) : c);
            unsigned char *m = msg.data();
            for (const TLinha &l : pLinhas) {
                *reinterpret_cast<ISC_LONG *>(m + o[0]) = l.Id;
                *reinterpret_cast<ISC_INT64 *>(m + o[1]) = l.Codigo;
                *reinterpret_cast<ISC_LONG *>(m + o[2]) = l.Qtd;
                *reinterpret_cast<ISC_INT64 *>(m + o[3]) = l.ValorCentavos;
                *reinterpret_cast<ISC_INT64 *>(m + o[4]) = l.PesoDecimilesimos;
                *reinterpret_cast<ISC_DATE *>(m + o[5]) = l.Dia + DiasAte1899;
                ISC_TIMESTAMP ts { l.Dia + DiasAte1899, ISC_TIME(l.Segundos) * 10000 };
                std::memcpy(m + o[6], &ts, sizeof ts);
                Varchar(m + o[7], l.Nome);
                Varchar(m + o[8], l.Descricao);
                Varchar(m + o[9], l.Cidade);
                m[o[10]] = static_cast<unsigned char>(l.Ativo);
                ISC_QUAD id;
                IBlob *blob = FAtt->createBlob(&FStatus, tra, &id, 0, nullptr);
                blob->putSegment(&FStatus, unsigned(l.Obs.size()), l.Obs.data());
                blob->close(&FStatus);
                std::memcpy(m + o[11], &id, sizeof id);
                stmt->execute(&FStatus, tra, meta, m, nullptr, nullptr);
            }
            meta->release();
            stmt->free(&FStatus);
            tra->commit(&FStatus);
        });
    }

    std::unique_ptr<TFbAttachment> FAttachment;
    IAttachment *FAtt;
    ThrowStatusWrapper FStatus;
    std::vector<unsigned> FOffsets;
    unsigned FUltimoTamanho = 0;
    qint64 FTamanhoMensagem = 0;
    qint64 FBytesBlob = 0;
    qint64 FSoma = 0;
};

// ---------------------------------------------------------------- our data layer

class TNosso {
public:
    explicit TNosso(const QString &pPath)
    {
        if (!FDb.Conectar(0, QString(), pPath, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"),
                QStringLiteral("N")))
            qFatal("cannot connect");
        FTrans.SetAbsDataBase(&FDb);
        FDef.TableName = QStringLiteral("BENCH_W");
        FDef.SetPrimaryKeys({ QStringLiteral("ID") });
        FDef.DataBase = &FDb;
        FDef.Transaction = &FTrans;
        TAbsMemDataSet metadados;
        FDef.LoadDefTabela(FDb, metadados);
        FDef.SQL_Insert = TPN_DataBase::GetSQLInsert(FDef);
        FDef.SQL_Update = TPN_DataBase::GetSQLUpdate(FDef);
        FDef.SQL_Delete = TPN_DataBase::GetSQLDelete(FDef);
    }
    ~TNosso() { FDb.Desconectar(true); }

    double Carregar(int pQtd, qint64 &pHeap)
    {
        const qint64 antes = HeapEmUso();
        TDtSetTemp destino;
        const QString sql = SelectDe(pQtd);
        const double tempo = Segundos([&] { TAbsLoader::LoadToDtSet(sql, &destino, &FTrans); });
        pHeap = HeapEmUso() - antes;
        if (destino.RecordCount() != pQtd)
            qFatal("loaded %d rows, not %d", destino.RecordCount(), pQtd);
        return tempo;
    }

    double Caminhar(int pQtd)
    {
        TAbsQuery query;
        query.SetAbsTransaction(&FTrans);
        query.SetUniDirectional(true);
        query.SQL().SetText(SelectDe(pQtd));
        qint64 soma = 0;
        const double tempo = Segundos([&] {
            EmTransacao(FTrans, [&] {
                query.Open();
                for (; !query.Eof(); query.Next()) {
                    soma += query.Fields(0)->AsInteger();
                    for (int c = 1; c < QtdColunas; ++c)
                        soma += query.Fields(c)->AsVariant().IsNull() ? 0 : 1;
                }
                query.Close();
            });
        });
        FSoma += soma;
        return tempo;
    }

    // The set keeps its rows between the three writes: inserted, then changed, then deleted.
    double Inserir(const std::vector<TLinha> &pLinhas)
    {
        FSet = std::make_unique<TAbsDtSet>();
        FSet->CreateDataSet(FDef);
        Campos();
        for (const TLinha &l : pLinhas) {
            FSet->Append();
            Preencher(l, true);
            FSet->Post();
        }
        return Enviar();
    }

    double Atualizar(const std::vector<TLinha> &pLinhas)
    {
        FSet->First();
        for (const TLinha &l : pLinhas) {
            FSet->Edit();
            Preencher(l, false);
            FSet->Post();
            FSet->Next();
        }
        return Enviar();
    }

    double Excluir(int pQtd)
    {
        FSet->First();
        for (int i = 0; i < pQtd; ++i)
            FSet->Delete();
        const double tempo = Enviar();
        FSet.reset();
        return tempo;
    }

    qint64 Soma() const { return FSoma; }

private:
    double Enviar()
    {
        return Segundos([&] { EmTransacao(FTrans, [&] { FSet->SendToDB(); }); });
    }

    void Campos()
    {
        const char *const nomes[] = { "ID", "CODIGO", "QTD", "VALOR", "PESO", "DATA", "DATAHORA", "NOME",
            "DESCRICAO", "CIDADE", "ATIVO", "OBS" };
        for (int c = 0; c < QtdColunas; ++c)
            FCampos[c] = &FSet->FieldByName(QLatin1String(nomes[c]));
    }

    void Preencher(const TLinha &l, bool pComChave)
    {
        if (pComChave)
            FCampos[0]->SetAsInteger(l.Id);
        FCampos[1]->SetAsLargeInt(l.Codigo);
        FCampos[2]->SetAsInteger(l.Qtd);
        FCampos[3]->SetAsFloat(double(l.ValorCentavos) / 100);
        FCampos[4]->SetAsFloat(double(l.PesoDecimilesimos) / 10000);
        FCampos[5]->SetAsDateTime(l.Dia);
        FCampos[6]->SetAsDateTime(l.Dia + l.Segundos / 86400.0);
        FCampos[7]->SetAsString(QString::fromStdString(l.Nome));
        FCampos[8]->SetAsString(QString::fromStdString(l.Descricao));
        FCampos[9]->SetAsString(QString::fromStdString(l.Cidade));
        FCampos[10]->SetAsString(QString(QLatin1Char(l.Ativo)));
        FCampos[11]->SetAsString(QString::fromStdString(l.Obs));
    }

    TAbsDataBase FDb { nullptr };
    TAbsTransaction FTrans;
    TAbsDefTabela FDef;
    std::unique_ptr<TAbsDtSet> FSet;
    TField *FCampos[QtdColunas] {};
    qint64 FSoma = 0;
};

// ---------------------------------------------------------------- Qt's QIBASE driver

class TQibase {
public:
    explicit TQibase(const QString &pPath)
    {
        FDb = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("bench"));
        FDb.setDatabaseName(pPath);
        FDb.setUserName(QStringLiteral("SYSDBA"));
        FDb.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!FDb.open())
            qFatal("QIBASE: %s", qPrintable(FDb.lastError().text()));
    }
    ~TQibase()
    {
        FDb.close();
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    }

    double Carregar(int pQtd, qint64 &pHeap)
    {
        const qint64 antes = HeapEmUso();
        std::vector<QVariantList> linhas;
        const double tempo = Segundos([&] {
            Percorrer(pQtd, [&](const QSqlQuery &pQuery) {
                QVariantList linha;
                linha.reserve(QtdColunas);
                for (int c = 0; c < QtdColunas; ++c)
                    linha.append(pQuery.value(c));
                linhas.push_back(std::move(linha));
            });
        });
        pHeap = HeapEmUso() - antes;
        return tempo;
    }

    double Caminhar(int pQtd)
    {
        qint64 soma = 0;
        const double tempo = Segundos([&] {
            Percorrer(pQtd, [&](const QSqlQuery &pQuery) {
                soma += pQuery.value(0).toInt();
                for (int c = 1; c < QtdColunas; ++c)
                    soma += pQuery.value(c).isNull() ? 0 : 1;
            });
        });
        FSoma += soma;
        return tempo;
    }

    double Inserir(const std::vector<TLinha> &pLinhas)
    {
        return Executar(QStringLiteral("insert into BENCH_W (%1) values (%2)")
                            .arg(QLatin1String(Colunas), Placeholders()),
            pLinhas, false);
    }
    double Atualizar(const std::vector<TLinha> &pLinhas) { return Executar(UpdateSQL(), pLinhas, true); }
    double Excluir(int pQtd)
    {
        return Segundos([&] {
            FDb.transaction();
            QSqlQuery query(FDb);
            query.prepare(QStringLiteral("delete from BENCH_W where ID = ?"));
            for (int id = 1; id <= pQtd; ++id) {
                query.bindValue(0, id);
                Verificar(query.exec(), query);
            }
            FDb.commit();
        });
    }

    qint64 Soma() const { return FSoma; }

private:
    static void Verificar(bool pOk, const QSqlQuery &pQuery)
    {
        if (!pOk)
            qFatal("QIBASE: %s", qPrintable(pQuery.lastError().text()));
    }

    void Percorrer(int pQtd, const std::function<void(const QSqlQuery &)> &pVisita)
    {
        FDb.transaction();
        QSqlQuery query(FDb);
        query.setForwardOnly(true);
        Verificar(query.exec(SelectDe(pQtd)), query);
        while (query.next())
            pVisita(query);
        FDb.commit();
    }

    double Executar(const QString &pSQL, const std::vector<TLinha> &pLinhas, bool pChaveNoFim)
    {
        return Segundos([&] {
            FDb.transaction();
            QSqlQuery query(FDb);
            query.prepare(pSQL);
            const QDate base(1899, 12, 30);
            for (const TLinha &l : pLinhas) {
                const QDate dia = base.addDays(l.Dia);
                const QVariant valores[QtdColunas] = { l.Id, l.Codigo, l.Qtd, double(l.ValorCentavos) / 100,
                    double(l.PesoDecimilesimos) / 10000, dia, QDateTime(dia, QTime(0, 0).addSecs(l.Segundos)),
                    QString::fromStdString(l.Nome), QString::fromStdString(l.Descricao),
                    QString::fromStdString(l.Cidade), QString(QLatin1Char(l.Ativo)),
                    QByteArray::fromStdString(l.Obs) };
                for (int c = 0; c < QtdColunas; ++c)
                    query.bindValue(pChaveNoFim ? (c == 0 ? QtdColunas - 1 : c - 1) : c, valores[c]);
                Verificar(query.exec(), query);
            }
            FDb.commit();
        });
    }

    QSqlDatabase FDb;
    qint64 FSoma = 0;
};

// ---------------------------------------------------------------- set-up and report

void CriarTabelas(TFbAttachment &pAtt)
{
    TFbTransaction ddl(pAtt);
    ddl.Start();
    pAtt.ExecuteImmediate(ddl, QStringLiteral("create table BENCH") + QLatin1String(Estrutura));
    pAtt.ExecuteImmediate(ddl, QStringLiteral("create table BENCH_W") + QLatin1String(Estrutura));
    ddl.Commit();
}

int Repeticoes(int pQtd)
{
    return pQtd <= 1000 ? 5 : pQtd <= 10000 ? 3 : 1;
}

void Linha3(const char *pOperacao, int pQtd, double pBruto, double pNosso, double pQt)
{
    std::printf("%-16s %7d  %12.0f  %12.0f  %12.0f  %8.2fx  %9.2fx\n", pOperacao, pQtd, pQtd / pBruto,
        pQtd / pNosso, pQtd / pQt, pNosso / pBruto, pNosso / pQt);
}

// The database stays consistent between the ways: a delete leaves garbage that the next
// read collects; it is collected here, untimed.
void ColetarLixo(TBruto &pBruto)
{
    pBruto.Coletar();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-bench-XXXXXX"));
    QDir(pasta.path()).mkpath(QStringLiteral("lock"));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta.filePath(QStringLiteral("lock"))));
    qputenv("FIREBIRD_TMP", QFile::encodeName(pasta.path()));
    QCoreApplication app(argc, argv);

    std::vector<int> tamanhos { 1000, 10000, 100000 };
    if (argc > 1) {
        tamanhos.clear();
        for (int i = 1; i < argc; ++i)
            tamanhos.push_back(std::atoi(argv[i]));
    }
    const int maior = *std::max_element(tamanhos.begin(), tamanhos.end());

    const QString path = pasta.filePath(QStringLiteral("bench.fdb"));
    {
        std::unique_ptr<TFbAttachment> att = TFbAttachment::CreateDatabase(
            TFbConnectParams { {}, 0, path, QStringLiteral("SYSDBA"), {}, {} });
        TDbSchema::ApplyFolder(*att, QStringLiteral(CALDRIX_SCHEMA_DIR));
        CriarTabelas(*att);
        att->Detach();
    }
    {
        TBruto bruto(path);
        TNosso nosso(path);
        TQibase qt(path);

        // The read table, filled once by the raw loop into BENCH_W and copied.
        bruto.Inserir(Linhas(maior, 0));
        {
            std::unique_ptr<TFbAttachment> att
                = TFbAttachment::Connect(TFbConnectParams { {}, 0, path, QStringLiteral("SYSDBA"), {}, {} });
            TFbTransaction copia(*att);
            copia.Start();
            att->ExecuteImmediate(copia, QStringLiteral("insert into BENCH select * from BENCH_W"));
            att->ExecuteImmediate(copia, QStringLiteral("delete from BENCH_W"));
            copia.Commit();
            att->Detach();
        }
        ColetarLixo(bruto);
        bruto.Caminhar(maior); // warms the page cache for every way alike

        std::printf("rows/s per way; ratios are time ratios (ours / other), lower is better\n");
        std::printf("%-16s %7s  %12s  %12s  %12s  %9s  %10s\n", "operation", "rows", "raw API", "ours",
            "QIBASE", "ours/raw", "ours/QIBASE");
        struct TMemoria {
            int Qtd;
            double Bruto, Nosso, Qt, TamanhoBruto;
        };
        std::vector<TMemoria> memorias;
        for (int qtd : tamanhos) {
            const int rep = Repeticoes(qtd);
            const TMedida cb = Medir(rep, [&](qint64 &h) { return bruto.Carregar(qtd, h); });
            const TMedida cn = Medir(rep, [&](qint64 &h) { return nosso.Carregar(qtd, h); });
            const TMedida cq = Medir(rep, [&](qint64 &h) { return qt.Carregar(qtd, h); });
            Linha3("load (held)", qtd, cb.Tempo, cn.Tempo, cq.Tempo);
            memorias.push_back({ qtd, cb.BytesPorLinha / qtd, cn.BytesPorLinha / qtd, cq.BytesPorLinha / qtd,
                double(bruto.TamanhoMensagem()) + double(bruto.BytesBlob()) / qtd });

            const TMedida wb = Medir(rep, [&](qint64 &) { return bruto.Caminhar(qtd); });
            const TMedida wn = Medir(rep, [&](qint64 &) { return nosso.Caminhar(qtd); });
            const TMedida wq = Medir(rep, [&](qint64 &) { return qt.Caminhar(qtd); });
            Linha3("query walk", qtd, wb.Tempo, wn.Tempo, wq.Tempo);

            const std::vector<TLinha> novas = Linhas(qtd, 1);
            const std::vector<TLinha> alteradas = Linhas(qtd, 2);
            double t[3][3];
            t[0][0] = bruto.Inserir(novas);
            t[0][1] = bruto.Atualizar(alteradas);
            ColetarLixo(bruto);
            t[0][2] = bruto.Excluir(qtd);
            ColetarLixo(bruto);
            t[1][0] = nosso.Inserir(novas);
            t[1][1] = nosso.Atualizar(alteradas);
            ColetarLixo(bruto);
            t[1][2] = nosso.Excluir(qtd);
            ColetarLixo(bruto);
            t[2][0] = qt.Inserir(novas);
            t[2][1] = qt.Atualizar(alteradas);
            ColetarLixo(bruto);
            t[2][2] = qt.Excluir(qtd);
            ColetarLixo(bruto);
            const char *const nomes[] = { "write: insert", "write: update", "write: delete" };
            for (int op = 0; op < 3; ++op)
                Linha3(nomes[op], qtd, t[0][op], t[1][op], t[2][op]);
            std::fflush(stdout);
        }

        std::printf("\nheap held per loaded row (glibc mallinfo2 growth while the result is held), bytes\n");
        std::printf("%7s  %10s  %10s  %10s  %10s  %9s\n", "rows", "raw size", "raw API", "ours", "QIBASE",
            "ours/raw size");
        for (const TMemoria &m : memorias)
            std::printf("%7d  %10.0f  %10.0f  %10.0f  %10.0f  %8.2fx\n", m.Qtd, m.TamanhoBruto, m.Bruto,
                m.Nosso, m.Qt, m.Nosso / m.TamanhoBruto);
        std::printf("(checksums %lld %lld %lld)\n", bruto.Soma(), nosso.Soma(), qt.Soma());
    }
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return 0;
}
