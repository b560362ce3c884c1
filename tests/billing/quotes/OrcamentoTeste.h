#pragma once
// What the quote tests share, on top of the support fixture's database, toolkit and recorded
// dialogs (logged in as 3 ADMIN, company 1):
//
// Company 1 NORVIA (CHK_EMPRESA). Customers 500 MERCADO BOM PRECO (specific system) and 501
// PADARIA PAO QUENTE; 502 FORNECEDOR is no customer. System 10 GESTAO, projects 1 NFS-E (open)
// and 2 PIX (finished). User 20 VENDAS.

#include "../../support/setup/SuporteTeste.h"

#include "billing/quotes/TCad_Orcamento.h"
#include "core/Rtl_Format.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

class TOrcamentoTeste : public TSuporteTeste {
protected:
    static constexpr int kVendas = 20;

    void SetUp() override
    {
        TSuporteTeste::SetUp();
        for (const char *sql : kDadosOrcamento)
            Executar(QString::fromUtf8(sql));
        // Numbers read and shown as after a login.
        FFormatos = Rtl::FormatSettings();
        Rtl::FormatSettings().DecimalSeparator = u',';
        Rtl::FormatSettings().ThousandSeparator = u'.';
    }
    void TearDown() override
    {
        Rtl::FormatSettings() = FFormatos;
        TSuporteTeste::TearDown();
    }

    template <class TRegistro> std::unique_ptr<TRegistro> Novo(QObject *pDono = nullptr)
    {
        return std::unique_ptr<TRegistro>(TBaseSistema::Create<TRegistro>(pDono));
    }

    static TField &C(TBaseSistema &pRegistro, const char *pNome)
    {
        return *pRegistro.Campo(QString::fromLatin1(pNome));
    }

    // The fields a post requires, on the current row in insert or edit.
    static void Preencher(TCad_Orcamento &pOrcamento, double pValor = 1500.5)
    {
        C(pOrcamento, "FK_CLIENTE").SetAsInteger(500);
        C(pOrcamento, "ASSUNTO").SetAsString(QStringLiteral("MODULO DE COMISSOES"));
        C(pOrcamento, "VALOR").SetAsFloat(pValor);
        C(pOrcamento, "PRAZO").SetAsInteger(30);
        C(pOrcamento, "DATA_VALIDADE").SetAsDateTime(Rtl::FromQDate(QDate(2027, 3, 31)));
        C(pOrcamento, "REQUISITO").SetAsString(QStringLiteral("Comissão por vendedor e por produto."));
    }

    // A quote row as billing and the screen leave it.
    void InserirOrcamento(int pID, int pStatus, const QString &pCliente = QStringLiteral("500"),
        const QString &pConta = QStringLiteral("null"), const QString &pEmissao = QStringLiteral("'2026-11-10 09:00:00'"))
    {
        Executar(QStringLiteral("insert into ORCAMENTO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, FK_SISTEMA, STATUS, "
                                "DATA_HORA, DATA_EMISSAO, DATA_VALIDADE, PRAZO, VALOR, CONTATO, ASSUNTO, REQUISITO, "
                                "FK_CONTA) values (%1, 1, %3, 3, 10, %2, '2026-11-10 08:00:00', %5, '2026-12-10', 30, "
                                "1500.50, 'JOAO', 'QUOTE %1', 'Requisitos do %1', %4)")
                     .arg(pID)
                     .arg(pStatus)
                     .arg(pCliente, pConta, pEmissao));
    }

    // A file of pTamanho bytes named pNome in FPasta (folders in pNome are made).
    QString Arquivo(const QString &pNome, qint64 pTamanho)
    {
        const QString caminho = FPasta.filePath(pNome);
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.resize(pTamanho);
        return caminho;
    }

    QTemporaryDir FPasta;
    Rtl::TFormatSettings FFormatos;

private:
    static constexpr const char *kDadosOrcamento[] = {
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'NORVIA SISTEMAS LTDA', "
        "'NORVIA', 'S', 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, TIPO_SISTEMA) values (500, "
        "'MERCADO BOM PRECO LTDA', 'MERCADO BOM PRECO', 'S', 1, 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, TIPO_SISTEMA) values (501, "
        "'PADARIA PAO QUENTE ME', 'PADARIA PAO QUENTE', 'S', 1, 0)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values (502, 'FORNECEDOR', "
        "'FORNECEDOR', 'N', 1)",
        "insert into SISTEMA (ID, DESCRICAO) values (10, 'GESTAO')",
        "insert into PROJETO (ID, DESCRICAO, STATUS) values (1, 'NFS-E', 0)",
        "insert into PROJETO (ID, DESCRICAO, STATUS) values (2, 'PIX', 1)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (20, 'VENDAS', 1, 0)",
        "set generator GEN_ORCAMENTO to 100",
    };
};
