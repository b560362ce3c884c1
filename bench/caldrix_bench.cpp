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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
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

// Wall time and the CPU time of this thread, in seconds. The embedded engine runs each call
// in the calling thread, so the CPU time counts the work of the way measured (user and
// kernel) and little of what the other programs of a shared machine do.
struct TTempo {
    double Parede = 0;
    double Cpu = 0;
};

double CpuDaThread()
{
    timespec agora {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return double(agora.tv_sec) + double(agora.tv_nsec) / 1e9;
}

TTempo Medir(const std::function<void()> &pTrabalho)
{
    const double cpu = CpuDaThread();
    const auto inicio = std::chrono::steady_clock::now();
    pTrabalho();
    return TTempo { std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(),
        CpuDaThread() - cpu };
}

// Bytes of the heap in use (glibc's count of every malloc, which operator new and Qt's
// containers go through, including the memory-mapped large blocks).
qint64 HeapEmUso()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

double Mediana(std::vector<double> pValores)
{
    std::sort(pValores.begin(), pValores.end());
    const size_t meio = pValores.size() / 2;
    return pValores.size() % 2 ? pValores[meio] : (pValores[meio - 1] + pValores[meio]) / 2;
}

// The runs of one operation, the three ways measured side by side in each run so that a
// change in the machine's load falls on all three alike.
struct TSerie {
    std::vector<TTempo> Tempos[3]; // raw, ours, QIBASE

    void Adicionar(TTempo pBruto, TTempo pNosso, TTempo pQt)
    {
        Tempos[0].push_back(pBruto);
        Tempos[1].push_back(pNosso);
        Tempos[2].push_back(pQt);
    }
    double MedianaCpu(int pForma) const { return Mediana(Valores(pForma, &TTempo::Cpu)); }
    double MedianaParede(int pForma) const { return Mediana(Valores(pForma, &TTempo::Parede)); }
    // Median of the run-by-run ratios of two ways.
    double Razao(int pForma, int pOutra, double TTempo::*pMedida) const
    {
        std::vector<double> razoes;
        for (size_t i = 0; i < Tempos[pForma].size(); ++i)
            razoes.push_back(Tempos[pForma][i].*pMedida / Tempos[pOutra][i].*pMedida);
        return Mediana(razoes);
    }

private:
    std::vector<double> Valores(int pForma, double TTempo::*pMedida) const
    {
        std::vector<double> valores;
        for (const TTempo &tempo : Tempos[pForma])
            valores.push_back(tempo.*pMedida);
        return valores;
    }
};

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

QString InsertSQL()
{
    return QStringLiteral("insert into BENCH_W (%1) values (%2)").arg(QLatin1String(Colunas), Placeholders());
}

QString UpdateSQL()
{
    return QStringLiteral(
        "update BENCH_W set CODIGO = ?, QTD = ?, VALOR = ?, PESO = ?, DATA = ?, DATAHORA = ?,"
        " NOME = ?, DESCRICAO = ?, CIDADE = ?, ATIVO = ?, OBS = ? where ID = ?");
}

// The update our data layer runs when every column but the key changed since the row was
// loaded: the key and each changed column's loaded value find the row (the timestamp within
// the millisecond it was read as).
QString UpdateVerificadoSQL()
{
    return QStringLiteral(
        "update BENCH_W set CODIGO = ?, QTD = ?, VALOR = ?, PESO = ?, DATA = ?, DATAHORA = ?,"
        " NOME = ?, DESCRICAO = ?, CIDADE = ?, ATIVO = ?, OBS = ? where (ID = ?)"
        " and (CODIGO is not distinct from ?) and (QTD is not distinct from ?)"
        " and (VALOR is not distinct from ?) and (PESO is not distinct from ?)"
        " and (DATA is not distinct from ?) and (DATAHORA >= ? and DATAHORA < ?)"
        " and (NOME is not distinct from ?) and (DESCRICAO is not distinct from ?)"
        " and (CIDADE is not distinct from ?) and (ATIVO is not distinct from ?)"
        " and (OBS is not distinct from ?)");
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
    TTempo Carregar(int pQtd, qint64 &pHeap)
    {
        const qint64 antes = HeapEmUso();
        std::vector<unsigned char> linhas;
        std::vector<std::string> blobs;
        const TTempo tempo = Medir([&] {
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
    TTempo Caminhar(int pQtd)
    {
        qint64 soma = 0;
        const TTempo tempo = Medir([&] {
            Percorrer(pQtd, [&](const unsigned char *pMsg, unsigned, std::string &pBlob) {
                soma += *reinterpret_cast<const ISC_LONG *>(pMsg + FOffsets[0]) + qint64(pBlob.size());
                for (int c = 7; c <= 9; ++c)
                    soma += *reinterpret_cast<const ISC_USHORT *>(pMsg + FOffsets[c]);
            });
        });
        FSoma += soma;
        return tempo;
    }

    [[gnu::noipa]] TTempo Inserir(const std::vector<TLinha> &pLinhas)
    {
        return Executar(InsertSQL(), pLinhas, false);
    }
    // The read table's rows, written the same way (a function of its own for profiles).
    void Semear(const std::vector<TLinha> &pLinhas) { Executar(InsertSQL(), pLinhas, false); }
    [[gnu::noipa]] TTempo Atualizar(const std::vector<TLinha> &pLinhas)
    {
        return Executar(UpdateSQL(), pLinhas, true);
    }
    // The rows as pCarregadas left them, changed into pNovas by the statement that checks every
    // column's loaded value, and each run's count of touched rows read, as our layer does.
    [[gnu::noipa]] TTempo AtualizarVerificando(
        const std::vector<TLinha> &pCarregadas, const std::vector<TLinha> &pNovas)
    {
        return Medir([&] {
            ITransaction *tra = FAtt->startTransaction(&FStatus, 0, nullptr);
            const QByteArray sql = UpdateVerificadoSQL().toLatin1();
            IStatement *stmt
                = FAtt->prepare(&FStatus, tra, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata *meta = stmt->getInputMetadata(&FStatus);
            std::vector<unsigned char> msg(meta->getMessageLength(&FStatus), 0);
            const unsigned qtd = meta->getCount(&FStatus);
            std::vector<unsigned> o(qtd);
            for (unsigned c = 0; c < qtd; ++c)
                o[c] = meta->getOffset(&FStatus, c);
            unsigned char *m = msg.data();
            for (size_t i = 0; i < pNovas.size(); ++i) {
                const TLinha &c = pCarregadas[i];
                EscreverValores(m, &o[0], pNovas[i], tra);
                *reinterpret_cast<ISC_LONG *>(m + o[11]) = c.Id;
                EscreverValores(m, &o[12], c, tra, &o[18]);
                stmt->execute(&FStatus, tra, meta, m, nullptr, nullptr);
                if (stmt->getAffectedRecords(&FStatus) != 1)
                    qFatal("the checked update of row %d touched no row", c.Id);
            }
            meta->release();
            stmt->free(&FStatus);
            tra->commit(&FStatus);
        });
    }
    TTempo Excluir(int pQtd)
    {
        return Medir([&] {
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

    // CODIGO to OBS at the offsets pO; with pDepois, the timestamp is a range: its value at pO[5],
    // a millisecond later at pDepois[0], and NOME to OBS from pDepois[1] on.
    void EscreverValores(unsigned char *m, const unsigned *pO, const TLinha &l, ITransaction *pTra,
        const unsigned *pDepois = nullptr)
    {
        *reinterpret_cast<ISC_INT64 *>(m + pO[0]) = l.Codigo;
        *reinterpret_cast<ISC_LONG *>(m + pO[1]) = l.Qtd;
        *reinterpret_cast<ISC_INT64 *>(m + pO[2]) = l.ValorCentavos;
        *reinterpret_cast<ISC_INT64 *>(m + pO[3]) = l.PesoDecimilesimos;
        *reinterpret_cast<ISC_DATE *>(m + pO[4]) = l.Dia + DiasAte1899;
        ISC_TIMESTAMP ts { l.Dia + DiasAte1899, ISC_TIME(l.Segundos) * 10000 };
        std::memcpy(m + pO[5], &ts, sizeof ts);
        const unsigned *resto = pO + 6; // NOME to OBS
        if (pDepois) {
            ts.timestamp_time += 10;
            std::memcpy(m + pDepois[0], &ts, sizeof ts);
            resto = pDepois + 1;
        }
        Varchar(m + resto[0], l.Nome);
        Varchar(m + resto[1], l.Descricao);
        Varchar(m + resto[2], l.Cidade);
        m[resto[3]] = static_cast<unsigned char>(l.Ativo);
        ISC_QUAD id;
        IBlob *blob = FAtt->createBlob(&FStatus, pTra, &id, 0, nullptr);
        blob->putSegment(&FStatus, unsigned(l.Obs.size()), l.Obs.data());
        blob->close(&FStatus);
        std::memcpy(m + resto[4], &id, sizeof id);
    }

    // One prepared statement run once per row in one transaction; pChaveNoFim puts ID last.
    TTempo Executar(const QString &pSQL, const std::vector<TLinha> &pLinhas, bool pChaveNoFim)
    {
        return Medir([&] {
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
                EscreverValores(m, &o[1], l, tra);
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

    TTempo Carregar(int pQtd, qint64 &pHeap)
    {
        const qint64 antes = HeapEmUso();
        TDtSetTemp destino;
        const QString sql = SelectDe(pQtd);
        const TTempo tempo = Medir([&] { TAbsLoader::LoadToDtSet(sql, &destino, &FTrans); });
        pHeap = HeapEmUso() - antes;
        if (destino.RecordCount() != pQtd)
            qFatal("loaded %d rows, not %d", destino.RecordCount(), pQtd);
        return tempo;
    }

    TTempo Caminhar(int pQtd)
    {
        TAbsQuery query;
        query.SetAbsTransaction(&FTrans);
        query.SetUniDirectional(true);
        query.SQL().SetText(SelectDe(pQtd));
        qint64 soma = 0;
        const TTempo tempo = Medir([&] {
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
    TTempo Inserir(const std::vector<TLinha> &pLinhas)
    {
        FSet = std::make_unique<TAbsDtSet>();
        FSet->CreateDataSet(FDef);
        Campos();
        for (const TLinha &l : pLinhas) {
            FSet->Append();
            Preencher(l, true);
            FSet->Post();
        }
        return EnviarInsercoes();
    }

    TTempo Atualizar(const std::vector<TLinha> &pLinhas)
    {
        FSet->First();
        for (const TLinha &l : pLinhas) {
            FSet->Edit();
            Preencher(l, false);
            FSet->Post();
            FSet->Next();
        }
        return EnviarAlteracoes();
    }

    TTempo Excluir(int pQtd)
    {
        FSet->First();
        for (int i = 0; i < pQtd; ++i)
            FSet->Delete();
        const TTempo tempo = EnviarExclusoes();
        FSet.reset();
        return tempo;
    }

    qint64 Soma() const { return FSoma; }

private:
    TTempo Enviar()
    {
        return Medir([&] { EmTransacao(FTrans, [&] { FSet->SendToDB(); }); });
    }
    // One function per phase, so that a profile tells the three apart (noipa: the compiler
    // would fold the three identical bodies into one).
    [[gnu::noipa]] TTempo EnviarInsercoes() { return Enviar(); }
    [[gnu::noipa]] TTempo EnviarAlteracoes() { return Enviar(); }
    [[gnu::noipa]] TTempo EnviarExclusoes() { return Enviar(); }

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

    TTempo Carregar(int pQtd, qint64 &pHeap)
    {
        const qint64 antes = HeapEmUso();
        std::vector<QVariantList> linhas;
        const TTempo tempo = Medir([&] {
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

    TTempo Caminhar(int pQtd)
    {
        qint64 soma = 0;
        const TTempo tempo = Medir([&] {
            Percorrer(pQtd, [&](const QSqlQuery &pQuery) {
                soma += pQuery.value(0).toInt();
                for (int c = 1; c < QtdColunas; ++c)
                    soma += pQuery.value(c).isNull() ? 0 : 1;
            });
        });
        FSoma += soma;
        return tempo;
    }

    [[gnu::noipa]] TTempo Inserir(const std::vector<TLinha> &pLinhas)
    {
        return Executar(InsertSQL(), pLinhas, false);
    }
    TTempo Atualizar(const std::vector<TLinha> &pLinhas) { return Executar(UpdateSQL(), pLinhas, true); }
    TTempo Excluir(int pQtd)
    {
        return Medir([&] {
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

    TTempo Executar(const QString &pSQL, const std::vector<TLinha> &pLinhas, bool pChaveNoFim)
    {
        return Medir([&] {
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

int RepeticoesPorTamanho(int pQtd)
{
    return pQtd <= 10000 ? 5 : 3;
}

// Rows per second from the median CPU time, then the median ratios of CPU and of wall time;
// a way left out shows dashes.
void Relatar(const char *pOperacao, int pQtd, const TSerie &pSerie)
{
    const bool comQt = pSerie.MedianaCpu(2) > 0;
    std::printf("%-14s %7d %10.0f %10.0f ", pOperacao, pQtd, pQtd / pSerie.MedianaCpu(0),
        pQtd / pSerie.MedianaCpu(1));
    if (comQt)
        std::printf("%10.0f", pQtd / pSerie.MedianaCpu(2));
    else
        std::printf("%10s", "-");
    std::printf("   %6.2fx %6.2fx", pSerie.Razao(1, 0, &TTempo::Cpu), pSerie.Razao(1, 0, &TTempo::Parede));
    if (comQt)
        std::printf(
            "   %6.2fx %6.2fx\n", pSerie.Razao(1, 2, &TTempo::Cpu), pSerie.Razao(1, 2, &TTempo::Parede));
    else
        std::printf("   %7s %7s\n", "-", "-");
}

// The database stays consistent between the ways: a delete leaves garbage that the next
// read collects; it is collected here, untimed.
void ColetarLixo(TBruto &pBruto)
{
    pBruto.Coletar();
}

struct TOpcoes {
    std::vector<int> Tamanhos { 1000, 10000, 100000 };
    int Repeticoes = 0; // 0: by size
    bool SemQt = false; // QIBASE is slow under a profiler and seldom what it looks at
    bool SoEscrita = false; // the same, for the loads and walks when a profile is of the writes
    bool SoLeitura = false; // and for the writes when it is of the loads
};

TOpcoes Opcoes(int argc, char **argv)
{
    TOpcoes opcoes;
    std::vector<int> tamanhos;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            opcoes.Repeticoes = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--no-qibase") == 0)
            opcoes.SemQt = true;
        else if (std::strcmp(argv[i], "--writes-only") == 0)
            opcoes.SoEscrita = true;
        else if (std::strcmp(argv[i], "--reads-only") == 0)
            opcoes.SoLeitura = true;
        else if (std::atoi(argv[i]) > 0)
            tamanhos.push_back(std::atoi(argv[i]));
        else
            qFatal("usage: caldrix_bench [--runs N] [--no-qibase] [--writes-only | --reads-only] [rows ...]");
    }
    if (opcoes.SoEscrita && opcoes.SoLeitura)
        qFatal("--writes-only and --reads-only leave nothing to run");
    if (!tamanhos.empty())
        opcoes.Tamanhos = tamanhos;
    return opcoes;
}

// The runs of every size, each way in turn within a run, and the report.
class TRodadas {
public:
    TRodadas(TBruto &pBruto, TNosso &pNosso, TQibase &pQt, const TOpcoes &pOpcoes)
        : FBruto(pBruto)
        , FNosso(pNosso)
        , FQt(pQt)
        , FOpcoes(pOpcoes)
    {
    }

    void Cabecalho() const
    {
        std::printf("rows/s from the median CPU time of each way; ratios are medians of the runs' time"
                    " ratios\n(ours / other), lower is better\n");
        std::printf(
            "%-14s %7s %10s %10s %10s   %-15s   %-15s\n", "", "", "", "", "", "ours/raw API", "ours/QIBASE");
        std::printf("%-14s %7s %10s %10s %10s   %7s %7s   %7s %7s\n", "operation", "rows", "raw API", "ours",
            "QIBASE", "cpu", "wall", "cpu", "wall");
    }

    void Leituras(int pQtd)
    {
        TSerie carga;
        qint64 heap[3] {};
        for (int r = 0; r < Repeticoes(pQtd); ++r)
            carga.Adicionar(FBruto.Carregar(pQtd, heap[0]), FNosso.Carregar(pQtd, heap[1]),
                FOpcoes.SemQt ? TTempo {} : FQt.Carregar(pQtd, heap[2]));
        Relatar("load (held)", pQtd, carga);
        FMemorias.push_back({ pQtd, double(heap[0]) / pQtd, double(heap[1]) / pQtd, double(heap[2]) / pQtd,
            double(FBruto.TamanhoMensagem()) + double(FBruto.BytesBlob()) / pQtd });

        TSerie caminhada;
        for (int r = 0; r < Repeticoes(pQtd); ++r)
            caminhada.Adicionar(
                FBruto.Caminhar(pQtd), FNosso.Caminhar(pQtd), FOpcoes.SemQt ? TTempo {} : FQt.Caminhar(pQtd));
        Relatar("query walk", pQtd, caminhada);
    }

    void Escritas(int pQtd)
    {
        const std::vector<TLinha> novas = Linhas(pQtd, 1);
        const std::vector<TLinha> alteradas = Linhas(pQtd, 2);
        TSerie escrita[3]; // insert, update, delete
        TSerie verificada; // our update against the raw loop running the same checked statement
        for (int r = 0; r < Repeticoes(pQtd); ++r) {
            TTempo t[3][3];
            Ciclo(FBruto, novas, alteradas, t[0]);
            const TTempo bruto = CicloVerificado(novas, alteradas);
            Ciclo(FNosso, novas, alteradas, t[1]);
            if (!FOpcoes.SemQt)
                Ciclo(FQt, novas, alteradas, t[2]);
            for (int op = 0; op < 3; ++op)
                escrita[op].Adicionar(t[0][op], t[1][op], t[2][op]);
            verificada.Adicionar(bruto, t[1][1], {});
        }
        const char *const nomes[] = { "write: insert", "write: update", "write: delete" };
        for (int op = 0; op < 3; ++op)
            Relatar(nomes[op], pQtd, escrita[op]);
        Relatar("update checked", pQtd, verificada);
    }

    void Memoria() const
    {
        if (FMemorias.empty())
            return;
        std::printf("\nheap held per loaded row (glibc mallinfo2 growth while the result is held), bytes\n");
        std::printf("%7s  %10s  %10s  %10s  %10s  %9s\n", "rows", "raw size", "raw API", "ours", "QIBASE",
            "ours/raw size");
        for (const TMemoria &m : FMemorias)
            std::printf("%7d  %10.0f  %10.0f  %10.0f  %10.0f  %8.2fx\n", m.Qtd, m.TamanhoBruto, m.Bruto,
                m.Nosso, m.Qt, m.Nosso / m.TamanhoBruto);
    }

private:
    struct TMemoria {
        int Qtd;
        double Bruto, Nosso, Qt, TamanhoBruto;
    };

    int Repeticoes(int pQtd) const
    {
        return FOpcoes.Repeticoes ? FOpcoes.Repeticoes : RepeticoesPorTamanho(pQtd);
    }

    // Inserted, changed, then deleted; the garbage of each phase collected untimed.
    template <typename TForma>
    void Ciclo(TForma &pForma, const std::vector<TLinha> &pNovas, const std::vector<TLinha> &pAlteradas,
        TTempo pTempos[3])
    {
        pTempos[0] = pForma.Inserir(pNovas);
        pTempos[1] = pForma.Atualizar(pAlteradas);
        ColetarLixo(FBruto);
        pTempos[2] = pForma.Excluir(int(pNovas.size()));
        ColetarLixo(FBruto);
    }

    // The raw loop's checked update alone is timed; its rows are written and removed untimed.
    TTempo CicloVerificado(const std::vector<TLinha> &pNovas, const std::vector<TLinha> &pAlteradas)
    {
        FBruto.Inserir(pNovas);
        const TTempo tempo = FBruto.AtualizarVerificando(pNovas, pAlteradas);
        ColetarLixo(FBruto);
        FBruto.Excluir(int(pNovas.size()));
        ColetarLixo(FBruto);
        return tempo;
    }

    TBruto &FBruto;
    TNosso &FNosso;
    TQibase &FQt;
    const TOpcoes &FOpcoes;
    std::vector<TMemoria> FMemorias;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-bench-XXXXXX"));
    QDir(pasta.path()).mkpath(QStringLiteral("lock"));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta.filePath(QStringLiteral("lock"))));
    qputenv("FIREBIRD_TMP", QFile::encodeName(pasta.path()));
    QCoreApplication app(argc, argv);

    const TOpcoes opcoes = Opcoes(argc, argv);
    const int maior = *std::max_element(opcoes.Tamanhos.begin(), opcoes.Tamanhos.end());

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
        bruto.Semear(Linhas(maior, 0));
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

        TRodadas rodadas { bruto, nosso, qt, opcoes };
        rodadas.Cabecalho();
        for (int qtd : opcoes.Tamanhos) {
            if (!opcoes.SoEscrita)
                rodadas.Leituras(qtd);
            if (!opcoes.SoLeitura)
                rodadas.Escritas(qtd);
            std::fflush(stdout);
        }
        rodadas.Memoria();
        std::printf("(checksums %lld %lld %lld)\n", bruto.Soma(), nosso.Soma(), qt.Soma());
    }
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return 0;
}
