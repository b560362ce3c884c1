#include "ClienteTeste.h"

#include "core/TPN_Sistema.h"
#include "customers/TCad_Autorizacao.h"
#include "customers/TCad_Cliente.h"
#include "customers/TfCad_ClienteAutorizacao.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TDataSet.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using TestCadastro::TBaseCliente;
using namespace Qt::StringLiterals;

namespace {

// Customer 40 with an authorisation of the administrator (7) two days old and one of Ana (8,
// the user logged in) a day old.
class Autorizacoes : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        ASSERT_TRUE(FPasta.isValid());
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (40, 'CLIENTE', 'S', "
                   "1)",
            "insert into CADASTRO_AUTORIZACAO (ID, FK_CADASTRO, FK_USUARIO, OPERACAO, SERVICO_REALIZADO, "
            "DATA_HORA, "
            "ARQUIVO, ARQUIVO_DESCRICAO, ARQUIVO_TIPO) values (1, 40, 7, 0, 'REGIME', current_timestamp - 2, "
            "'conteudo antigo', 'antigo.pdf', 'pdf')",
            "insert into CADASTRO_AUTORIZACAO (ID, FK_CADASTRO, FK_USUARIO, OPERACAO, SERVICO_REALIZADO, "
            "DATA_HORA, "
            "ARQUIVO, ARQUIVO_DESCRICAO, ARQUIVO_TIPO) values (2, 40, 8, 2, 'LOTE', current_timestamp - 1, "
            "'conteudo da ana', 'ana.txt', 'txt')",
            "set generator GEN_CADASTRO_AUTORIZACAO to 10" });
    }

    QString Arquivo(const QString &pCaminho, qint64 pTamanho)
    {
        const QString caminho = FPasta.filePath(pCaminho);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray(pTamanho, 'x'));
        return caminho;
    }

    static QList<int> Ids(TDataSet &pDtSet)
    {
        QList<int> ids;
        for (pDtSet.First(); !pDtSet.Eof(); pDtSet.Next())
            ids << pDtSet.FieldByName(u"ID"_s).AsInteger();
        return ids;
    }

    QTemporaryDir FPasta;
};

TEST_F(Autorizacoes, AFileUpToTenMebibytesIsAttachedUnderItsNameAndItsOwnType)
{
    auto cliente = Criar<TCad_Cliente>();
    auto *autorizacao = TBaseSistema::Create<TCad_Autorizacao>(cliente.get());
    autorizacao->LoadFromDB({ Variant(40) });
    const struct {
        const char *Caminho;
        qint64 Tamanho;
        const char *Erro;
        const char *Nome;
        const char *Tipo;
    } casos[] = {
        { "limite.pdf", 10485760, "", "limite.pdf", "pdf" },
        { "grande.pdf", 10485761, "O Arquivo não pode ser maior que 10mb!", "", "" },
        { "Dados.2024/Lista.xlsx", 10, "", "Lista.xlsx", "xlsx" },
        { "Dados.2024/LEIAME", 10, "", "LEIAME", "" },
        { "copia.tar.gz", 10, "", "copia.tar.gz", "gz" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caminho);
        const QString caminho = Arquivo(QString::fromLatin1(caso.Caminho), caso.Tamanho);
        autorizacao->Incluir();
        QString erro;
        try {
            autorizacao->NewFile(caminho);
        } catch (const TExceptionValidacao &E) {
            erro = E.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(caso.Erro));
        if (erro.isEmpty()) {
            EXPECT_EQ(autorizacao->Campo(u"ARQUIVO"_s)->AsBytes().size(), caso.Tamanho);
            EXPECT_EQ(autorizacao->Campo(u"ARQUIVO_DESCRICAO"_s)->AsString(), QString::fromLatin1(caso.Nome));
            EXPECT_EQ(autorizacao->Campo(u"ARQUIVO_TIPO"_s)->AsString(), QString::fromLatin1(caso.Tipo));
        }
        autorizacao->Cancelar();
    }
    autorizacao->Incluir();
    try {
        autorizacao->NewFile(FPasta.filePath(u"nenhum.pdf"_s));
        ADD_FAILURE() << "a missing file was attached";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), u"Arquivo não encontrado!"_s);
    }
    autorizacao->Cancelar();
}

TEST_F(Autorizacoes, ANewOneHasTheUserAndServerTimeAndNeedsOperationAndService)
{
    auto cliente = Criar<TCad_Cliente>();
    auto *autorizacao = TBaseSistema::Create<TCad_Autorizacao>(cliente.get());
    cliente->LoadFromDB({ Variant(40) });
    autorizacao->LoadFromDB({ Variant(40) });
    EXPECT_EQ(Ids(*autorizacao->DtSet()), (QList<int> { 2, 1 }));
    autorizacao->Incluir();
    EXPECT_EQ(autorizacao->Campo(u"FK_USUARIO"_s)->AsInteger(), 8);
    EXPECT_EQ(autorizacao->Campo(u"LKP_USUARIO"_s)->AsString(), u"ANA"_s);
    const double servidor
        = Valor(u"select cast(current_timestamp as timestamp) - cast('1899-12-30' as timestamp) "
                "from RDB$DATABASE"_s)
              .AsFloat();
    EXPECT_NEAR(autorizacao->Campo(u"DATA_HORA"_s)->AsFloat(), servidor, 1.0 / 24);
    const auto recusa = [&] {
        try {
            autorizacao->Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    };
    // The record layer starts number columns at 0, the first operation; only a cleared one is
    // refused.
    EXPECT_EQ(autorizacao->Campo(u"OPERACAO"_s)->DisplayText(), u"Fiscal"_s);
    autorizacao->Campo(u"OPERACAO"_s)->SetText(QString());
    EXPECT_TRUE(autorizacao->Campo(u"OPERACAO"_s)->IsNull());
    EXPECT_EQ(recusa(), u"Por favor insira uma Operação."_s);
    autorizacao->Campo(u"OPERACAO"_s)->SetText(u"Alteração em Lote"_s);
    EXPECT_EQ(autorizacao->Campo(u"OPERACAO"_s)->AsInteger(), 1);
    EXPECT_EQ(recusa(), u"Por favor insira um Serviço."_s);
    autorizacao->Campo(u"SERVICO_REALIZADO"_s)->SetAsString(u"Troca de preços"_s);
    autorizacao->NewFile(Arquivo(u"nova.pdf"_s, 3));
    EXPECT_EQ(recusa(), QString());
    autorizacao->SendToDB();
    EXPECT_EQ(Valor(u"select FK_CADASTRO || '/' || FK_USUARIO || '/' || OPERACAO || '/' || ARQUIVO_TIPO "
                    "from CADASTRO_AUTORIZACAO where ID > 10"_s)
                  .AsString(),
        u"40/8/1/pdf"_s);
    autorizacao->LoadFromDB({ Variant(40) });
    EXPECT_EQ(Ids(*autorizacao->DtSet()).value(0), 11) << "the newest is listed first";
}

// ---- the screen ---------------------------------------------------------------------------------

class TelaAutorizacoes : public Autorizacoes {
protected:
    void SetUp() override
    {
        Autorizacoes::SetUp();
        TPN_Sistema::InstalarAbridor([this](const QUrl &pUrl) {
            Abertos << pUrl.toLocalFile();
            QFile arquivo(pUrl.toLocalFile());
            Conteudos << (arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray());
            return true;
        });
        FTela = std::make_unique<TfCad_ClienteAutorizacao>();
        FTela->CarregaDados(40);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    void TearDown() override
    {
        FTela.reset();
        TPN_Sistema::InstalarAbridor({});
        TDialogoArquivo::InstalarAbertura({});
        Autorizacoes::TearDown();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    void Clicar(const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pBotao);
        ASSERT_TRUE(botao && botao->isEnabled()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !FTela->Cad_Autorizacao()->DtSet()->ControlsDisabled(); }));
        QCoreApplication::processEvents();
    }

    void Digitar(const char *pControle, const QString &pTexto)
    {
        auto *controle = Controle<QWidget>(pControle);
        controle->setFocus();
        QTest::keyClicks(controle, pTexto);
    }

    void EscolherOperacao(const QString &pTexto)
    {
        auto *combo = Controle<TPNComboBox>("DBCmbBox_Operacao");
        combo->setFocus();
        combo->setCurrentIndex(combo->findText(pTexto));
    }

    void EscolherArquivo(const QString &pCaminho)
    {
        TDialogoArquivo::InstalarAbertura([pCaminho](auto &&...) { return pCaminho; });
        QTest::keyClick(Controle<QWidget>("BtnEd_Arquivo"), Qt::Key_F5);
    }

    QStringList Abertos;
    QList<QByteArray> Conteudos;
    std::unique_ptr<TfCad_ClienteAutorizacao> FTela;
};

TEST_F(TelaAutorizacoes, ANewAuthorisationNeedsAFileAndIsListedFirst)
{
    EXPECT_EQ(FTela->Cad_Autorizacao()->Campo(u"ID"_s)->AsInteger(), 2) << "the newest is current";
    Clicar("Btn_AutorizacaoNovo");
    EXPECT_TRUE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled());
    EXPECT_FALSE(Controle<QWidget>("Btn_AutorizacaoNovo")->isEnabled());
    EscolherOperacao(u"Fiscal"_s);
    Digitar("DBMemo_Servico", u"Troca de CFOP"_s);
    Clicar("Btn_AutorizacaoGravar");
    EXPECT_TRUE(Perguntas.contains(u"Por favor, selecione o arquivo."_s))
        << Perguntas.join(u"|"_s).toStdString();
    EXPECT_TRUE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled()) << "still editing";
    EscolherArquivo(Arquivo(u"assinada.pdf"_s, 64));
    EXPECT_EQ(Controle<TPNEdit>("BtnEd_Arquivo")->text(), FPasta.filePath(u"assinada.pdf"_s));
    Clicar("Btn_AutorizacaoGravar");
    EXPECT_FALSE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled());
    EXPECT_EQ(
        Valor(u"select ARQUIVO_DESCRICAO || '/' || OPERACAO || '/' || FK_USUARIO from CADASTRO_AUTORIZACAO "
              "where ID > 10"_s)
            .AsString(),
        u"assinada.pdf/0/8"_s);
    TfCad_ClienteAutorizacao outra;
    outra.CarregaDados(40);
    outra.show();
    EXPECT_EQ(outra.Cad_Autorizacao()->Campo(u"ARQUIVO_DESCRICAO"_s)->AsString(), u"assinada.pdf"_s)
        << "the newest is current when the screen opens";
}

TEST_F(TelaAutorizacoes, AnotherUsersAuthorisationCannotBeEditedAndAnOwnOneKeepsItsFile)
{
    ASSERT_TRUE(FTela->Cad_Autorizacao()->DtSet()->Locate(u"ID"_s, { Variant(1) }));
    Clicar("Btn_AutorizacaoEditar");
    EXPECT_TRUE(Perguntas.contains(u"Não é possivel alterar um registo de outro usuario!"_s))
        << Perguntas.join(u"|"_s).toStdString();
    EXPECT_FALSE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled());
    ASSERT_TRUE(FTela->Cad_Autorizacao()->DtSet()->Locate(u"ID"_s, { Variant(2) }));
    Clicar("Btn_AutorizacaoEditar");
    ASSERT_TRUE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled());
    Digitar("DBMemo_Servico", u" EM 2024"_s);
    Clicar("Btn_AutorizacaoGravar");
    EXPECT_FALSE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled());
    EXPECT_EQ(
        Valor(u"select cast(ARQUIVO as varchar(100)) from CADASTRO_AUTORIZACAO where ID = 2"_s).AsString(),
        u"conteudo da ana"_s);
    EXPECT_TRUE(Valor(u"select SERVICO_REALIZADO from CADASTRO_AUTORIZACAO where ID = 2"_s)
                    .AsString()
                    .contains(u"EM 2024"_s));
}

// The files a person attaches to an own authorisation, one save after the other: a refused
// file leaves the row being edited and the stored one as they were, and a save with the file
// box emptied afterwards keeps the stored file, never the refused one.
TEST_F(TelaAutorizacoes, AFileOverTheLimitLeavesTheAuthorisationAsItWas)
{
    const QString maior = u"O Arquivo não pode ser maior que 10mb!"_s;
    const struct {
        const char *Caso;
        const char *Arquivo; // empty: the box emptied by the user
        qint64 Tamanho;
        const char *Recusa; // empty: saved
        const char *Guardado; // size and name stored for the row afterwards
    } passos[] = {
        { "exactly the limit", "limite.pdf", 10485760, "", "10485760|limite.pdf|pdf" },
        { "one byte more", "grande.pdf", 10485761, "O Arquivo não pode ser maior que 10mb!",
            "10485760|limite.pdf|pdf" },
        { "the box emptied after the refusal", "", 0, "", "10485760|limite.pdf|pdf" },
        { "twice the limit", "enorme.zip", 20971520, "O Arquivo não pode ser maior que 10mb!",
            "10485760|limite.pdf|pdf" },
        { "a small file", "nova.txt", 5, "", "5|nova.txt|txt" },
    };
    const auto guardado = [this] {
        return Valor(u"select octet_length(ARQUIVO) || '|' || ARQUIVO_DESCRICAO || '|' || ARQUIVO_TIPO "
                     "from CADASTRO_AUTORIZACAO where ID = 2"_s)
            .AsString();
    };
    auto *caixa = Controle<TPNEdit>("BtnEd_Arquivo");
    ASSERT_TRUE(FTela->Cad_Autorizacao()->DtSet()->Locate(u"ID"_s, { Variant(2) }));
    for (const auto &passo : passos) {
        SCOPED_TRACE(passo.Caso);
        if (!Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled())
            Clicar("Btn_AutorizacaoEditar");
        ASSERT_TRUE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled());
        if (*passo.Arquivo) {
            EscolherArquivo(Arquivo(QString::fromLatin1(passo.Arquivo), passo.Tamanho));
        } else {
            caixa->setFocus();
            QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(caixa, Qt::Key_Delete);
            ASSERT_TRUE(caixa->text().isEmpty());
        }
        Perguntas.clear();
        Clicar("Btn_AutorizacaoGravar");
        TCad_Autorizacao &registro = *FTela->Cad_Autorizacao();
        if (*passo.Recusa) {
            EXPECT_EQ(Perguntas, QStringList { maior });
            EXPECT_TRUE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled()) << "still editing";
            const QStringList partes = QString::fromLatin1(passo.Guardado).split(u'|');
            EXPECT_EQ(registro.Campo(u"ARQUIVO"_s)->AsBytes().size(), partes.at(0).toLongLong())
                << "the row being edited keeps the file it had";
            EXPECT_EQ(registro.Campo(u"ARQUIVO_DESCRICAO"_s)->AsString(), partes.at(1));
        } else {
            EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u"|"_s).toStdString();
            EXPECT_FALSE(Controle<QWidget>("Btn_AutorizacaoGravar")->isEnabled());
        }
        EXPECT_EQ(guardado(), QString::fromLatin1(passo.Guardado));
        EXPECT_EQ(Valor(u"select count(*) from CADASTRO_AUTORIZACAO"_s).AsInteger(), 2);
    }

    // A new authorisation whose only file was refused has no file: saving it with the box
    // emptied asks for one and stores nothing.
    Clicar("Btn_AutorizacaoNovo");
    EscolherOperacao(u"Outros"_s);
    Digitar("DBMemo_Servico", u"Contrato"_s);
    EscolherArquivo(Arquivo(u"contrato.pdf"_s, 10485761));
    Perguntas.clear();
    Clicar("Btn_AutorizacaoGravar");
    EXPECT_EQ(Perguntas, QStringList { maior });
    EXPECT_TRUE(FTela->Cad_Autorizacao()->Campo(u"ARQUIVO"_s)->IsNull());
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caixa, Qt::Key_Delete);
    Perguntas.clear();
    Clicar("Btn_AutorizacaoGravar");
    EXPECT_EQ(Perguntas, QStringList { u"Por favor, selecione o arquivo."_s });
    Clicar("Btn_AutorizacaoCancelar");
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_AUTORIZACAO"_s).AsInteger(), 2);
}

TEST_F(TelaAutorizacoes, AnAttachmentOpensFromAPrivateCopy)
{
    ASSERT_TRUE(FTela->Cad_Autorizacao()->DtSet()->Locate(u"ID"_s, { Variant(2) }));
    Clicar("Btn_AutorizacaoAnexoAbrir");
    ASSERT_EQ(Abertos.size(), 1);
    EXPECT_TRUE(Abertos.at(0).startsWith(TPN_Sistema::GetTempDir())) << Abertos.at(0).toStdString();
    EXPECT_TRUE(Abertos.at(0).endsWith(u"/ana.txt"_s));
    EXPECT_EQ(Conteudos.at(0), QByteArray("conteudo da ana"));
    Executar({ "update CADASTRO_AUTORIZACAO set ARQUIVO = null where ID = 2" });
    FTela->Cad_Autorizacao()->LoadFromDB({ Variant(40) });
    ASSERT_TRUE(FTela->Cad_Autorizacao()->DtSet()->Locate(u"ID"_s, { Variant(2) }));
    Clicar("Btn_AutorizacaoAnexoAbrir");
    EXPECT_TRUE(Perguntas.contains(u"Não há anexo!"_s));
    EXPECT_EQ(Abertos.size(), 1);
}

// The one opener of attachments: the name is cut and cleaned, and a type that runs code opens
// only when the user confirms.
TEST_F(TelaAutorizacoes, TheOpenerCleansNamesAndAsksBeforeRunningCode)
{
    const struct {
        const char *Nome;
        const char *Seguro;
        bool Executa;
    } nomes[] = {
        { "C:\\Dados.2024\\Lista.xlsx", "Lista.xlsx", false },
        { "../../etc/passwd", "passwd", false },
        { "..oculto", "oculto", false },
        { "a<b>:c?.txt", "a_b__c_.txt", false },
        { "", "anexo", false },
        { "instalar.EXE", "instalar.EXE", true },
        { "rodar.sh", "rodar.sh", true },
        { "atalho.desktop", "atalho.desktop", true },
    };
    for (const auto &nome : nomes) {
        SCOPED_TRACE(nome.Nome);
        EXPECT_EQ(TPN_Anexo::NomeSeguro(QString::fromLatin1(nome.Nome)), QString::fromLatin1(nome.Seguro));
        EXPECT_EQ(TPN_Anexo::ExecutaCodigo(QString::fromLatin1(nome.Nome)), nome.Executa);
    }
    Respostas << false << true;
    TPN_Anexo::AbrirAnexo("echo oi", u"rodar.sh"_s);
    EXPECT_TRUE(Abertos.isEmpty()) << "refused, nothing opened";
    TPN_Anexo::AbrirAnexo("echo oi", u"rodar.sh"_s);
    ASSERT_EQ(Abertos.size(), 1);
    EXPECT_EQ(Perguntas.size(), 2);
    EXPECT_FALSE(QFileInfo(Abertos.at(0)).isExecutable());
}

TEST_F(Autorizacoes, TheTicketScreensOpenItModallyForOneCustomerAndEscapeClosesIt)
{
    TestSupport::TRespostasModais respostas;
    QString titulo;
    int linhas = -1;
    respostas.Adicionar([&](QWidget &pJanela) {
        titulo = pJanela.windowTitle();
        if (auto *tela = qobject_cast<TfCad_ClienteAutorizacao *>(&pJanela))
            linhas = tela->Cad_Autorizacao()->DtSet()->RecordCount();
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    TfCad_ClienteAutorizacao::Abrir(40);
    EXPECT_EQ(titulo, u"Autorizacao (ESC - Sair)"_s);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(respostas.Inesperados, 0);
}

} // namespace
