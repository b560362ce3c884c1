#pragma once
// Shared by the metadata tests: a fresh database with a small order schema, a connection to
// it and the texts of the commands the connection sends.

#include "tst_TAbsHelpers.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "data/TAbsCustomQuery.h"
#include "data/TAbsSQLTextProxy.h"
#include "data/TPN_DataBase.h"

#include <QFile>
#include <QTemporaryDir>

namespace TestSupport {

// CLIENTE is the master; PEDIDO_TST has a 64-bit key, a foreign key, a unique number, a flag,
// decimal-domain columns, an integer and a computed column; PEDIDO_TST_ITEM's first key column is
// also its foreign key.
inline const char *const kEsquemaPedidos[] = {
    "create table CLIENTE (ID D_ID64 not null, NOME varchar(60), constraint PK_CLIENTE primary key (ID))",
    "create table PEDIDO_TST (ID D_ID64 not null, FK_CLIENTE D_ID64, NUMERO integer, ATIVO D_SIM_NAO, "
    "TOTAL D_MONETARIO, PESO D_PESO, QTDE integer, OBS varchar(100), TOTAL_DOBRO computed by (TOTAL * 2), "
    "constraint PK_PEDIDO_TST primary key (ID), "
    "constraint FK_PEDIDO_CLIENTE foreign key (FK_CLIENTE) references CLIENTE (ID), "
    "constraint UK_PEDIDO_NUMERO unique (NUMERO))",
    "create table PEDIDO_TST_ITEM (FK_PEDIDO D_ID64 not null, ITEM integer not null, VALOR D_VALOR_PRODUTO, "
    "PERC numeric(9, 2), constraint PK_PEDIDO_TST_ITEM primary key (FK_PEDIDO, ITEM), "
    "constraint FK_PEDIDO_ITEM_PEDIDO foreign key (FK_PEDIDO) references PEDIDO_TST (ID))",
};

class TMetadadosTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", QFile::encodeName(raiz.path()));
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }

    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        for (const char *comando : kEsquemaPedidos)
            FObservador->Executar(QString::fromUtf8(comando));
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        TAbsCustomQuery::InstalarRastreio(
            [this](const QString &, const QString &, const QString &pTexto) { FComandos.append(pTexto); });
    }

    void TearDown() override
    {
        TAbsCustomQuery::InstalarRastreio(nullptr);
        TPN_DataBase::ClearMetadataCache(nullptr);
    }

    // Texts of the commands sent while pAcao runs.
    QStringList Comandos(const std::function<void()> &pAcao)
    {
        const qsizetype antes = FComandos.size();
        pAcao();
        return FComandos.mid(antes);
    }

    // A text as a query sends it, from lines separated by CR.
    static QString ComoEnviado(const QStringList &pLinhas)
    {
        TAbsSQLTextProxy texto([] {});
        texto.SetText(pLinhas.join(QLatin1Char('\r')));
        return texto.Text();
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    QStringList FComandos;
};

} // namespace TestSupport
