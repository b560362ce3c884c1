#include "AmbienteToolkit.h"

#include "access/T_ExceptionForm.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TPN_Versao.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/grids/T_DBGridConfig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The screens whose class names make the section names.
class TfTeste_Grade : public TPNForm {
    Q_OBJECT
public:
    using TPNForm::TPNForm;
};

class TfCns_Generica : public TPNForm {
    Q_OBJECT
public:
    using TPNForm::TPNForm;
};

namespace {

QByteArray Ler(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// A screen with a grid over four fields, REGST among them.
struct TTela {
    explicit TTela(bool pLigar = true)
    {
        dados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        dados.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 60);
        dados.FieldDefs().Add(QStringLiteral("REGST"), ftString, 1);
        dados.CreateDataSet();
        dados.FieldByName(QStringLiteral("ID")).SetDisplayLabel(QStringLiteral("Código"));
        dados.FieldByName(QStringLiteral("NOME")).SetDisplayLabel(QStringLiteral("Nome"));
        dados.FieldByName(QStringLiteral("DESCRICAO")).SetDisplayLabel(QStringLiteral("Descrição"));
        for (int i = 1; i <= 2; ++i) {
            dados.Append();
            dados.Fields(0)->SetAsInteger(i);
            dados.Fields(1)->SetAsString(QStringLiteral("Cliente %1").arg(i));
            dados.Fields(2)->SetAsString(QStringLiteral("Linha\t%1").arg(i));
            dados.Post();
        }
        fonte.SetDataSet(&dados);
        grade = form.Criar<TPNGrid>(QStringLiteral("DBGrid1"));
        if (!pLigar)
            return;
        TPN_Interface::SetField(&fonte, {}, grade);
        grade->setColumnWidth(1, 120);
        grade->setColumnWidth(2, 90);
    }

    TfTeste_Grade form;
    TAbsMemDataSet dados;
    TAbsDtSrc fonte;
    TPNGrid *grade = nullptr;
};

// Runs the column editor; pEditar changes its rows and presses its buttons. Other dialogs
// (notices, errors) are recorded.
struct TEditorGravado {
    TEditorGravado()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            if (const auto *mensagem = qobject_cast<T_ExceptionForm *>(&pDialogo)) {
                Mensagens << mensagem->Mensagem();
            } else if (pDialogo.objectName() == QLatin1String("fConfiguraGrid")) {
                Dados
                    = qobject_cast<TAbsMemDataSet *>(pDialogo.FindComponent(QStringLiteral("MemConfigGrid")));
                if (Editar)
                    Editar(pDialogo);
                Resultado = pDialogo.ModalResult();
            } else {
                Mensagens << TestToolkit::TextosDashboard(pDialogo);
            }
        });
    }
    ~TEditorGravado() { TPN_Mensagem::InstalarExibicao({}); }

    void Mudar(const QString &pCampo, const QString &pColuna, const QString &pTexto) const
    {
        ASSERT_TRUE(Dados->Locate(QStringLiteral("CAMPO"), Variant(pCampo)));
        Dados->Edit();
        Dados->FieldByName(pColuna).SetText(pTexto);
        Dados->Post();
    }
    static void Clicar(TPNForm &pDialogo, const char *pBotao)
    {
        qobject_cast<TPNButton *>(pDialogo.FindComponent(QString::fromLatin1(pBotao)))->click();
    }

    std::function<void(TPNForm &)> Editar;
    TAbsMemDataSet *Dados = nullptr;
    TModalResult Resultado = mrNone;
    // Notices and errors, which share one dialog.
    QStringList Mensagens;
};

QAction *ItemDe(TPNGrid *pGrade)
{
    return new QAction(QStringLiteral("item"), pGrade);
}

class DBGridConfig : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
    }
    void SetUp() override
    {
        T_DBGridConfig::SetPastaExecutavel(FPasta.path());
        Configuracao() = TConfiguraGrid::TSimConfiguraGrid;
    }
    void TearDown() override { T_DBGridConfig::SetPastaExecutavel(QString()); }
    static TConfiguraGrid &Configuracao() { return GSysCfg().Geral.CfgDefault().ParametroConfiguraGrid; }
    QString Layouts() const { return FPasta.filePath(QStringLiteral("GraphicsSchemas/GraphicsSchemas.ini")); }

    // Hides ID, renames NOME and right-aligns DESCRICAO, then Ok.
    static void EditarComoOUsuario(TEditorGravado &pEditor, TPNForm &pDialogo)
    {
        pEditor.Mudar(QStringLiteral("ID"), QStringLiteral("VISIVEL"), QStringLiteral("NÃO"));
        pEditor.Mudar(QStringLiteral("NOME"), QStringLiteral("TITULO"), QStringLiteral("Razão Social"));
        pEditor.Mudar(QStringLiteral("DESCRICAO"), QStringLiteral("ALINHAMENTO"), QStringLiteral("Direita"));
        TEditorGravado::Clicar(pDialogo, "Btn_Ok");
    }

    QTemporaryDir FPasta;
};

TEST_F(DBGridConfig, SavedLayoutIsWrittenAsTheGoldenFileAndReadBackUnchanged)
{
    const QByteArray golden = Ler(QStringLiteral(CALDRIX_GOLDEN_DIR "/GraphicsSchemas.ini"));
    ASSERT_FALSE(golden.isEmpty());
    TTela tela;
    TEditorGravado editor;
    editor.Editar = [&editor](TPNForm &pDialogo) { EditarComoOUsuario(editor, pDialogo); };
    T_DBGridConfig::MenuItemConfiguraDBGridClick(ItemDe(tela.grade));
    EXPECT_EQ(editor.Resultado, mrOk);
    EXPECT_EQ(Ler(Layouts()), golden) << "CP1252 text with CR LF, keys in the profile routines' order";
    ASSERT_EQ(editor.Mensagens.size(), 1);
    EXPECT_TRUE(editor.Mensagens[0].contains(QStringLiteral("Salvo com sucesso!")))
        << editor.Mensagens[0].toStdString();

    TTela outra;
    ASSERT_TRUE(T_DBGridConfig::CarregaConfigGrid(outra.grade));
    const QList<T_DBGridConfig::TColuna> colunas = T_DBGridConfig::Colunas(outra.grade);
    ASSERT_EQ(colunas.size(), 2) << "only the stored columns: ID and REGST are gone";
    EXPECT_EQ(colunas[0].FieldName, QStringLiteral("NOME"));
    EXPECT_EQ(colunas[0].Titulo, QStringLiteral("Razão Social"));
    EXPECT_EQ(colunas[0].Largura, 120);
    EXPECT_EQ(colunas[0].AlinhamentoTitulo, 0);
    EXPECT_EQ(colunas[1].FieldName, QStringLiteral("DESCRICAO"));
    EXPECT_EQ(colunas[1].Largura, 90);
    EXPECT_EQ(colunas[1].AlinhamentoTitulo, 1);

    // The editor of the configured grid lists the stored layout; Ok writes the same bytes.
    QString visivelDoId;
    int ordemDoId = 0;
    editor.Editar = [&](TPNForm &pDialogo) {
        ASSERT_TRUE(editor.Dados->Locate(QStringLiteral("CAMPO"), Variant(QStringLiteral("ID"))));
        visivelDoId = editor.Dados->FieldByName(QStringLiteral("VISIVEL")).DisplayText();
        ordemDoId = editor.Dados->FieldByName(QStringLiteral("ORDEM")).AsInteger();
        TEditorGravado::Clicar(pDialogo, "Btn_Ok");
    };
    T_DBGridConfig::MenuItemConfiguraDBGridClick(ItemDe(outra.grade));
    EXPECT_EQ(Ler(Layouts()), golden);
    EXPECT_EQ(visivelDoId, QStringLiteral("NÃO")) << "a field outside the layout is offered hidden";
    EXPECT_EQ(ordemDoId, 3) << "hidden rows come last";
}

TEST_F(DBGridConfig, LayoutSurvivesALaterBindingOfTheGrid)
{
    TTela tela;
    TEditorGravado editor;
    editor.Editar = [&editor](TPNForm &pDialogo) { EditarComoOUsuario(editor, pDialogo); };
    T_DBGridConfig::MenuItemConfiguraDBGridClick(ItemDe(tela.grade));

    TTela outra(false);
    ASSERT_TRUE(T_DBGridConfig::CarregaConfigGrid(outra.grade)) << "the set-up may run before the binding";
    TPN_Interface::SetField(&outra.fonte, {}, outra.grade);
    QStringList nomes;
    for (const T_DBGridConfig::TColuna &coluna : T_DBGridConfig::Colunas(outra.grade))
        nomes << coluna.FieldName;
    EXPECT_EQ(nomes, QStringList({ QStringLiteral("NOME"), QStringLiteral("DESCRICAO") }));
}

TEST_F(DBGridConfig, LoaderLeavesTheGridAloneWithoutASavedLayout)
{
    for (const char *config : { "", "N", "s" }) {
        QDir().mkpath(FPasta.filePath(QStringLiteral("GraphicsSchemas")));
        QFile arquivo(Layouts());
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        if (*config)
            arquivo.write(QByteArray("[TfTeste_GradeDBGrid1]\r\nCONFIG=") + config + "\r\nCAMPO0=NOME\r\n");
        arquivo.close();
        TTela tela;
        EXPECT_FALSE(T_DBGridConfig::CarregaConfigGrid(tela.grade)) << config;
        EXPECT_EQ(T_DBGridConfig::Colunas(tela.grade).size(), 4) << config;
    }
}

TEST_F(DBGridConfig, LoaderAppliesASectionWithoutItsFirstFieldName)
{
    QDir().mkpath(FPasta.filePath(QStringLiteral("GraphicsSchemas")));
    QFile arquivo(Layouts());
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[TfTeste_GradeDBGrid1]\r\nCONFIG=S\r\n");
    arquivo.close();
    TTela tela;
    EXPECT_TRUE(T_DBGridConfig::CarregaConfigGrid(tela.grade));
    EXPECT_TRUE(T_DBGridConfig::Colunas(tela.grade).isEmpty())
        << "the one column names no field of the dataset";
}

TEST_F(DBGridConfig, CancelarAlwaysClosesTheEditorOkAndRestoreNeedAVisibleColumn)
{
    TTela tela;
    TEditorGravado editor;
    TModalResult depoisDoOk = -1;
    TModalResult depoisDoRestaurar = -1;
    editor.Editar = [&](TPNForm &pDialogo) {
        for (const char *campo : { "ID", "NOME", "DESCRICAO" })
            editor.Mudar(QString::fromLatin1(campo), QStringLiteral("VISIVEL"), QStringLiteral("N"));
        TEditorGravado::Clicar(pDialogo, "Btn_Ok");
        depoisDoOk = pDialogo.ModalResult();
        TEditorGravado::Clicar(pDialogo, "Btn_Restaurar");
        depoisDoRestaurar = pDialogo.ModalResult();
        TEditorGravado::Clicar(pDialogo, "Btn_Cancelar");
    };
    T_DBGridConfig::MenuItemConfiguraDBGridClick(ItemDe(tela.grade));
    EXPECT_EQ(depoisDoOk, mrNone);
    EXPECT_EQ(depoisDoRestaurar, mrNone);
    EXPECT_EQ(editor.Resultado, mrCancel);
    const QString recusa = QStringLiteral("É necessário que pelo menos uma coluna fique visível!");
    ASSERT_EQ(editor.Mensagens.size(), 2);
    EXPECT_TRUE(editor.Mensagens[0].contains(recusa) && editor.Mensagens[1].contains(recusa))
        << editor.Mensagens.join(QLatin1Char('#')).toStdString();
    EXPECT_FALSE(QFile::exists(Layouts()) && !Ler(Layouts()).isEmpty()) << "cancel writes nothing";
}

TEST_F(DBGridConfig, AClickOnAVisibilityCellTogglesIt)
{
    TTela tela;
    TEditorGravado editor;
    QStringList valores;
    editor.Editar = [&](TPNForm &pDialogo) {
        auto *grade = qobject_cast<TPNGrid *>(pDialogo.FindComponent(QStringLiteral("DBGridConfig")));
        const QModelIndex celula = grade->model()->index(0, 5);
        for (int i = 0; i < 2; ++i) {
            Q_EMIT grade->clicked(celula);
            valores << editor.Dados->ValueAt(0, 5).AsString();
        }
        TEditorGravado::Clicar(pDialogo, "Btn_Cancelar");
    };
    T_DBGridConfig::MenuItemConfiguraDBGridClick(ItemDe(tela.grade));
    EXPECT_EQ(valores, QStringList({ QStringLiteral("N"), QStringLiteral("S") }));
}

TEST_F(DBGridConfig, RestoreErasesTheSectionAndTheDesignedColumnsReturn)
{
    TTela tela;
    TEditorGravado editor;
    editor.Editar = [&editor](TPNForm &pDialogo) { EditarComoOUsuario(editor, pDialogo); };
    T_DBGridConfig::MenuItemConfiguraDBGridClick(ItemDe(tela.grade));
    editor.Editar = [](TPNForm &pDialogo) { TEditorGravado::Clicar(pDialogo, "Btn_Restaurar"); };
    T_DBGridConfig::MenuItemConfiguraDBGridClick(ItemDe(tela.grade));
    EXPECT_FALSE(Ler(Layouts()).contains("TfTeste_GradeDBGrid1"));
    TTela outra;
    EXPECT_FALSE(T_DBGridConfig::CarregaConfigGrid(outra.grade));
    ASSERT_EQ(editor.Mensagens.size(), 2);
    EXPECT_TRUE(editor.Mensagens[1].contains(QStringLiteral("As configurações originais foram restaurada!")));
}

TEST_F(DBGridConfig, AnAlignmentNameThatIsNoneOfTheThreeIsRefused)
{
    TTela tela;
    TEditorGravado editor;
    QString erro;
    editor.Editar = [&](TPNForm &pDialogo) {
        ASSERT_TRUE(editor.Dados->Locate(QStringLiteral("CAMPO"), Variant(QStringLiteral("NOME"))));
        editor.Dados->Edit();
        try {
            editor.Dados->FieldByName(QStringLiteral("ALINHAMENTO")).SetText(QStringLiteral("Meio"));
        } catch (const TExceptionValidacao &e) {
            erro = e.Message();
        }
        editor.Dados->Cancel();
        TEditorGravado::Clicar(pDialogo, "Btn_Ok");
    };
    T_DBGridConfig::MenuItemConfiguraDBGridClick(ItemDe(tela.grade));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(Ler(Layouts()).contains("ALINHAMENTO1=-1"));
    EXPECT_EQ(T_DBGridConfig::AlinhamentoDoNome(QStringLiteral("centro")), 2);
}

TEST_F(DBGridConfig, LayoutFileLiesBesideTheProgramOrItsParentForA64Folder)
{
    struct TCaso {
        const char *Programa;
        const char *Layouts;
        const char *Localizar;
    };
    const TCaso casos[] = {
        { "app", "app/GraphicsSchemas/GraphicsSchemas.ini", "app/GraphicsSchemas.ini" },
        { "app/64", "app/GraphicsSchemas/GraphicsSchemas.ini", "app/GraphicsSchemas.ini" },
        { "app/x64", "app/x64/GraphicsSchemas/GraphicsSchemas.ini", "app/x64/GraphicsSchemas.ini" },
    };
    for (const TCaso &caso : casos) {
        T_DBGridConfig::SetPastaExecutavel(FPasta.filePath(QString::fromLatin1(caso.Programa)));
        EXPECT_EQ(T_DBGridConfig::GraphicsSchemaspath(), FPasta.filePath(QString::fromLatin1(caso.Layouts)));
        EXPECT_EQ(T_DBGridConfig::LocalizarPath(), FPasta.filePath(QString::fromLatin1(caso.Localizar)));
    }
    Configuracao() = TConfiguraGrid::TPorUsuarioConfiguraGrid;
    TDadosGerais::getInstance().UsuarioAtual().ID = 7;
    T_DBGridConfig::SetPastaExecutavel(FPasta.filePath(QStringLiteral("app")));
    EXPECT_EQ(T_DBGridConfig::GraphicsSchemaspath(),
        FPasta.filePath(QStringLiteral("app/GraphicsSchemas/7/GraphicsSchemas.ini")));
    EXPECT_TRUE(QDir(FPasta.filePath(QStringLiteral("app/GraphicsSchemas/7"))).exists());
    EXPECT_EQ(T_DBGridConfig::LocalizarPath(), FPasta.filePath(QStringLiteral("app/GraphicsSchemas.ini")))
        << "the find keys are never per user";
}

TEST_F(DBGridConfig, LookupDialogsKeepOneSectionPerDefinitionAndProgram)
{
    TfCns_Generica consulta;
    consulta.setToolTip(QStringLiteral("9F86D081"));
    auto *grade = consulta.Criar<TPNGrid>(QStringLiteral("DBGrid1"));
    EXPECT_EQ(T_DBGridConfig::NomeSecao(grade),
        QStringLiteral("TfCns_Generica9F86D081") + TPN_Versao::GetCurrentVersionInformation().InternalName
            + QStringLiteral("DBGrid1"));
    EXPECT_EQ(T_DBGridConfig::NomeSecaoLocalizar(grade), QStringLiteral("TfCns_GenericaDBGrid1"));
    TTela tela;
    EXPECT_EQ(T_DBGridConfig::NomeSecao(tela.grade), QStringLiteral("TfTeste_GradeDBGrid1"));
}

TEST_F(DBGridConfig, CopyPutsAllTitlesAndTheCurrentRowsEditTextsOnTheClipboard)
{
    TTela tela;
    tela.dados.FieldByName(QStringLiteral("NOME")).OnGetText
        = [](TField *pCampo, QString &pTexto, bool pDisplay) {
              pTexto = pDisplay ? QStringLiteral("[oculto]") : pCampo->AsString();
          };
    tela.grade->setColumnHidden(0, true);
    tela.dados.Last();
    QApplication::clipboard()->clear();
    T_DBGridConfig::GridCopy(ItemDe(tela.grade));
    EXPECT_EQ(QApplication::clipboard()->text(),
        QStringLiteral("Código\tNome\tDescrição\tREGST\r\n2\tCliente 2\tLinha\t2\t"));

    tela.dados.EmptyDataSet();
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    T_DBGridConfig::GridCopy(ItemDe(tela.grade));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("antes")) << "an empty grid copies nothing";
}

} // namespace

#include "tst_T_DBGridConfig.moc"
