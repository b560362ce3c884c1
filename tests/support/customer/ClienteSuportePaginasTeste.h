#pragma once
// The ground of the support customer pages' own tests: a small window holding the records the customer
// screen owns (the customer with its opening hours, SAT devices and authorisations as
// details, the company group on the customer's transaction) loaded from a real database, the
// four pages on them, and Ana (8) logged in with the permissions a test chooses.
//
// Customer 40 "MERCADO TESTE" has no group and no opening hours, a SAT device with a stored
// signature and two authorisations (7's, then Ana's); customer 41 "PADARIA TESTE" belongs to
// group 10 "GRUPO NORTE".

#include "customers/ClienteTeste.h"

#include "customers/TCad_Autorizacao.h"
#include "customers/TCad_CadastroFuncionamento.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TCad_EmpresasGrupo.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "support/customer/TClienteSuporteAutorizacao.h"
#include "support/customer/TClienteSuporteFuncionamento.h"
#include "support/customer/TClienteSuporteObservacao.h"
#include "support/customer/TClienteSuporteSAT.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace TestPaginasCliente {

class TJanelaClienteSuporte : public QWidget {
public:
    TJanelaClienteSuporte()
    {
        FCadastro = TBaseSistema::Create<TCad_Cliente>(this);
        FCad_Funcionamento = TBaseSistema::Create<TCad_CadastroFuncionamento>(FCadastro);
        FCad_ClienteSAT = TBaseSistema::Create<TCad_CadastroClienteSAT>(FCadastro);
        FCad_Autorizacao = TBaseSistema::Create<TCad_Autorizacao>(FCadastro);
        FCad_EmpresasGrupo.reset(TBaseSistema::Create<TCad_EmpresasGrupo>(FCadastro->Transaction()));
        auto *paginas = new QHBoxLayout(this);
        paginas->addWidget(Funcionamento = new TClienteSuporteFuncionamento(*FCadastro, *FCad_Funcionamento));
        paginas->addWidget(Observacao = new TClienteSuporteObservacao(*FCadastro, *FCad_EmpresasGrupo));
        paginas->addWidget(SAT = new TClienteSuporteSAT(*FCadastro, *FCad_ClienteSAT));
        paginas->addWidget(Autorizacao = new TClienteSuporteAutorizacao(*FCad_Autorizacao));
        resize(2200, 700);
    }

    // The group goes before the customer, whose transaction it borrows.
    ~TJanelaClienteSuporte() override { FCad_EmpresasGrupo.reset(); }

    // What the screen's full load does for these pages.
    void CarregaCliente(int pCliente)
    {
        FCadastro->LoadFromDBChildrens({ Variant(pCliente) });
        const TField *grupo = FCadastro->Campo(QStringLiteral("FK_CADASTRO_GRUPO"));
        FCad_EmpresasGrupo->LoadFromDB({ grupo->IsNull() ? Variant(0) : grupo->AsVariant() });
    }

    TCad_Cliente *FCadastro = nullptr;
    TCad_CadastroFuncionamento *FCad_Funcionamento = nullptr;
    TCad_CadastroClienteSAT *FCad_ClienteSAT = nullptr;
    TCad_Autorizacao *FCad_Autorizacao = nullptr;
    std::unique_ptr<TCad_EmpresasGrupo> FCad_EmpresasGrupo;
    TClienteSuporteFuncionamento *Funcionamento = nullptr;
    TClienteSuporteObservacao *Observacao = nullptr;
    TClienteSuporteSAT *SAT = nullptr;
    TClienteSuporteAutorizacao *Autorizacao = nullptr;
};

class TBasePaginasCliente : public TestCadastro::TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS, GRUPO_OBSERVACAO) values (10, "
                   "'GRUPO NORTE', 1, 'Grupo antigo')",
            "set generator GEN_CADASTRO_GRUPO to 20",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS, "
            "FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, CLIENTE_OBSERVACAO) values (40, "
            "'MERCADO TESTE', '33.000.167/0001-01', 'S', 'S', 1, 0, 'J', 9, 0, 'Ligar cedo')",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS, "
            "FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, FK_CADASTRO_GRUPO) values (41, "
            "'PADARIA TESTE', '60.746.948/0001-12', 'S', 'S', 1, 0, 'J', 9, 0, 10)",
            "insert into CADASTRO_CLIENTE_SAT (ID, FK_CADASTRO, MODELO, TIPO_CNPJ, NUMERO_SERIE, "
            "CODIGO_ATIVACAO, "
            "CNPJ, ASSINATURA_AC) values (1, 40, 3, 1, '900004019', 'ATIVA1', '33.000.167/0001-01', "
            "'GUARDADA==')",
            "set generator GEN_CADASTRO_CLIENTE_SAT to 10",
            "insert into CADASTRO_AUTORIZACAO (ID, FK_CADASTRO, FK_USUARIO, OPERACAO, SERVICO_REALIZADO, "
            "DATA_HORA, "
            "ARQUIVO, ARQUIVO_DESCRICAO, ARQUIVO_TIPO) values (1, 40, 7, 0, 'REGIME', current_timestamp - 2, "
            "'conteudo antigo', 'C:\\Docs\\antigo.pdf', 'pdf')",
            "insert into CADASTRO_AUTORIZACAO (ID, FK_CADASTRO, FK_USUARIO, OPERACAO, SERVICO_REALIZADO, "
            "DATA_HORA, "
            "ARQUIVO, ARQUIVO_DESCRICAO, ARQUIVO_TIPO) values (2, 40, 8, 2, 'LOTE', current_timestamp - 1, "
            "'conteudo da ana', 'ana.txt', 'txt')",
            "set generator GEN_CADASTRO_AUTORIZACAO to 10" });
        for (const char *modulo : { "FuncSetObsClienteSuporte", "FuncSatCliente", "FuncGeraAssinaturaAC" })
            Permitir(modulo, true);
    }

    void TearDown() override
    {
        FJanela.reset();
        TBaseCliente::TearDown();
    }

    // The window, after the permissions are chosen, on pCliente.
    void Abrir(int pCliente)
    {
        FJanela = std::make_unique<TJanelaClienteSuporte>();
        FJanela->CarregaCliente(pCliente);
        FJanela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FJanela.get()));
        FJanela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FJanela.get()));
        EsperarControles();
    }

    // The bound controls show the records once the data layer lets them again.
    void EsperarControles() const
    {
        const TBaseSistema *registros[] = { FJanela->FCadastro, FJanela->FCad_Funcionamento,
            FJanela->FCad_ClienteSAT, FJanela->FCad_Autorizacao, FJanela->FCad_EmpresasGrupo.get() };
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (const TBaseSistema *registro : registros)
                if (registro->DtSet()->ControlsDisabled())
                    return false;
            return true;
        }));
    }

    void Clicar(QAbstractButton *pBotao) const
    {
        ASSERT_TRUE(pBotao->isEnabled()) << pBotao->objectName().toStdString();
        // A check box stretched across its row is clicked on its box, as a person does.
        const QPoint ponto = qobject_cast<QCheckBox *>(pBotao) ? QPoint(8, pBotao->height() / 2) : QPoint();
        QTest::mouseClick(pBotao, Qt::LeftButton, {}, ponto);
        EsperarControles();
    }

    // Typed at the end of what the control shows.
    static void Digitar(QWidget *pControle, const QString &pTexto)
    {
        pControle->setFocus();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(pControle))
            memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(pControle, pTexto);
    }

    QString Texto(const char *pSql) { return Valor(QString::fromUtf8(pSql)).AsString(); }

    std::unique_ptr<TJanelaClienteSuporte> FJanela;
};

} // namespace TestPaginasCliente
