#include "agenda/TfCfg_ConfiguracaoUsuario.h"

#include "access/CoresSistemaPadrao.h"
#include "access/TCad_CoresSistemaUsuario.h"
#include "access/TCad_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "agenda/TCad_Funcionario.h"
#include "agenda/TCad_REPHorario.h"
#include "core/TAvatarUsuario.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "customers/TCad_CadastroEndereco.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Imagem.h"
#include "data/dataset/TDataSet.h"
#include "integrations/TCad_Email.h"
#include "integrations/T_EMail.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNMainForm.h"
#include "widgets/TPNTeclado.h"
#include "services/TOtr_GlobalAlert.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TFrm_PreVisualizarTema.h"
#include "shell/TPaginaContaGoogle.h"
#include "shell/TfCad_UsuarioSenha.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

QPointer<TfCfg_ConfiguracaoUsuario> fCfg_ConfiguracaoUsuario;

namespace {

constexpr int kLarguraCliente = 753;
constexpr int kAlturaCliente = 659;
constexpr int kLarguraEditPreview = 145;
constexpr int kTamanhoFoto = 72;
constexpr int kTiposIsentos[] = { 19, 20 };

const QString kReiniciar = u"Para que as alterações sejam aplicadas o sistema deve ser reiniciado!"_s;

enum TPagina : int { PgPerfil, PgTema, PgHorarios, PgNotificacoes, PgEmail, PgContaGoogle };

constexpr int kLinhasBatidas = 5;
constexpr int kAlturaLinhaBatidas = 33;
constexpr int kLarguraDiaBatidas = 50;
constexpr int kLarguraBatidas = 460;

TCriarApuracaoFuncionario &CriarApuracao()
{
    static TCriarApuracaoFuncionario criar;
    return criar;
}

const QStringList kColunasCores { u"COR_TITULO"_s, u"COR_FUNDO"_s, u"COR_FONT_TITULO"_s,
    u"COR_BOTAO_PRINCIPAL"_s, u"COR_BOTAO_SECUNDARIO"_s, u"COR_BOTAO_OUTROS"_s, u"COR_BOTAO_PADRAO"_s,
    u"COR_FONT"_s, u"COR_FONT_SECUNDARIA"_s, u"COR_NOTIFICACAO"_s, u"COR_DESTAQUE"_s };

bool EmEdicao(const TBaseSistema &pRegistro)
{
    const TDataSetState estado = pRegistro.DtSet()->State();
    return estado == dsEdit || estado == dsInsert;
}

bool LinhaNova(const TBaseSistema &pRegistro)
{
    const TAbsDtSet &linhas = *pRegistro.DtSet();
    return linhas.State() == dsInsert
        || (!linhas.IsEmpty()
            && TRegStatus(linhas.FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Inserting);
}

bool TemaDisponivel(int pTema)
{
    const auto &temas = CoresSistemaPadrao();
    return pTema == kTemaPadraoClassico
        || (pTema > 0 && pTema < int(temas.size()) && temas[pTema].Tipo == TSysTheme::TSysTheme_Dashboard2);
}

int Inteiro(const TField &pCampo, int pPadrao)
{
    return pCampo.IsNull() ? pPadrao : pCampo.AsInteger();
}

void Maiusculas(TPNEdit *pEdit)
{
    pEdit->OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
}

void Minusculas(TPNEdit *pEdit)
{
    pEdit->OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toLower(); };
}

// The classic look, drawn: a title bar, a menu strip and a window in the classic theme's colours.
QPixmap FiguraClassica()
{
    const TCoresSistema &classico = CoresSistemaPadrao()[kTemaPadraoClassico];
    QPixmap figura(420, 260);
    figura.fill(ColorToQColor(classico.CorFundo));
    QPainter pintor(&figura);
    pintor.fillRect(0, 0, 420, 28, ColorToQColor(classico.CorTitulo));
    pintor.setPen(ColorToQColor(classico.CorFontTitulo));
    pintor.drawText(QRect(8, 0, 400, 28), Qt::AlignVCenter, u"Caldrix"_s);
    pintor.fillRect(0, 28, 420, 22, Qt::lightGray);
    pintor.setPen(Qt::black);
    pintor.drawText(QRect(8, 28, 400, 22), Qt::AlignVCenter, u"Cadastros   Movimentos   Relatórios"_s);
    pintor.fillRect(40, 80, 340, 150, Qt::white);
    pintor.drawRect(40, 80, 340, 150);
    pintor.fillRect(40, 80, 340, 20, ColorToQColor(classico.CorTitulo));
    pintor.fillRect(300, 200, 70, 22, ColorToQColor(classico.CorBotaoPrincipal));
    return figura;
}

} // namespace

TfCfg_ConfiguracaoUsuario::TfCfg_ConfiguracaoUsuario(QWidget *AOwner)
    : TModalEscurecer(AOwner)
{
    setObjectName(u"fCfg_ConfiguracaoUsuario"_s);
    SetCaption(u"Configurações"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kLarguraCliente, kAlturaCliente);
    SetKeyPreview(true);
    CriarControles();
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        if (Key == VirtualKey(Qt::Key_F5) && DBBtnEd_Repositorio->hasFocus()) {
            Key = 0;
            DBBtnEd_RepositorioButtonClick();
            return;
        }
        TPN_Interface::KeyDown(Sender, Key, Shift, false);
    };
    FormCreate();
    fCfg_ConfiguracaoUsuario = this;
}

TfCfg_ConfiguracaoUsuario::~TfCfg_ConfiguracaoUsuario() = default;

void TfCfg_ConfiguracaoUsuario::InstalarApuracao(TCriarApuracaoFuncionario pCriar)
{
    CriarApuracao() = std::move(pCriar);
}

void TfCfg_ConfiguracaoUsuario::AbrirPerfil(QWidget *pOwner)
{
    if (TDadosGerais::getInstance().UsuarioAtual().Funcionario.IsNullOrEmpty()) {
        TPN_Mensagem::Aviso(
            u"Usuário sem funcionário cadastrado!\rVincule com um funcionário para acessar o perfil!"_s,
            qobject_cast<TPNForm *>(pOwner));
        return;
    }
    TfCfg_ConfiguracaoUsuario dialogo(pOwner);
    if (TPNMainForm *principal = TPNMainForm::MainForm())
        dialogo.move(principal->geometry().center() - dialogo.rect().center());
    dialogo.ShowModal();
}

// ---- building ---------------------------------------------------------------------------------

void TfCfg_ConfiguracaoUsuario::CriarControles()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CriarCabecalho());
    PgCtrl_Principal = Criar<TPNPageControl>(u"PgCtrl_Principal"_s);
    layout->addWidget(PgCtrl_Principal, 1);
    CriarPaginaPerfil();
    CriarPaginaTema();
    CriarPaginaHorarios();
    CriarPaginaNotificacoes();
    CriarPaginaEmail();
    CriarPaginaContaGoogle();
}

QWidget *TfCfg_ConfiguracaoUsuario::CriarCabecalho()
{
    auto *cabecalho = Criar<TPNPanel>(u"Pnl_Cabecalho"_s);
    auto *linha = new QHBoxLayout(cabecalho);
    Img_Foto = Criar<TPNImage>(u"Img_Foto"_s, cabecalho);
    Img_Foto->setFixedSize(kTamanhoFoto, kTamanhoFoto);
    const auto icone = [this, cabecalho](const QString &pNome, TPNIcone pIcone, const QString &pDica) {
        auto *botao = Criar<TPNLabel>(pNome, cabecalho);
        botao->setPixmap(TPNIcones::Icone(pIcone, Qt::darkGray, 16).pixmap(16, 16));
        botao->setToolTip(pDica);
        botao->setCursor(Qt::PointingHandCursor);
        return botao;
    };
    Shp_AddFoto = icone(u"Shp_AddFoto"_s, TPNIcone::Lapis, u"Alterar foto"_s);
    Shp_DelFoto = icone(u"Shp_DelFoto"_s, TPNIcone::Fechar, u"Remover foto"_s);
    LigarBotao(Shp_AddFoto, &TfCfg_ConfiguracaoUsuario::Shp_AddFotoClick);
    LigarBotao(Shp_DelFoto, &TfCfg_ConfiguracaoUsuario::Shp_DelFotoClick);
    auto *botoesFoto = new QVBoxLayout;
    botoesFoto->addWidget(Shp_AddFoto);
    botoesFoto->addWidget(Shp_DelFoto);
    auto *nomes = new QVBoxLayout;
    Lbl_Nome = Criar<TPNLabel>(u"Lbl_Nome"_s, cabecalho);
    QFont fonte = Lbl_Nome->font();
    fonte.setPointSize(fonte.pointSize() + 4);
    fonte.setBold(true);
    Lbl_Nome->setFont(fonte);
    Lbl_Funcao = Criar<TPNLabel>(u"Lbl_Funcao"_s, cabecalho);
    nomes->addWidget(Lbl_Nome);
    nomes->addWidget(Lbl_Funcao);
    Btn_Cancelar = Criar<TPNButton>(u"Btn_Cancelar"_s, cabecalho);
    Btn_Cancelar->setText(u"X"_s);
    Btn_Confirmar = Criar<TPNButton>(u"Btn_Confirmar"_s, cabecalho);
    Btn_Confirmar->setIcon(TPNIcones::Icone(TPNIcone::Confirmar, Qt::darkGreen, 18));
    Btn_Confirmar->setToolTip(u"Confirmar"_s);
    LigarBotao(Btn_Cancelar, &TfCfg_ConfiguracaoUsuario::Btn_CancelarClick);
    LigarBotao(Btn_Confirmar, &TfCfg_ConfiguracaoUsuario::Btn_ConfirmarClick);
    linha->addWidget(Img_Foto);
    linha->addLayout(botoesFoto);
    linha->addLayout(nomes, 1);
    linha->addWidget(Btn_Cancelar, 0, Qt::AlignTop);
    linha->addWidget(Btn_Confirmar, 0, Qt::AlignTop);
    return cabecalho;
}

void TfCfg_ConfiguracaoUsuario::CriarPaginaPerfil()
{
    TbSht_Perfil = Criar<TPNTabSheet>(u"TbSht_Perfil"_s, PgCtrl_Principal);
    PgCtrl_Principal->AddPage(TbSht_Perfil, u"Perfil"_s);
    auto *campos = new QFormLayout(TbSht_Perfil);
    DBEd_Usuario = Criar<TPNEdit>(u"DBEd_Usuario"_s, TbSht_Perfil);
    Maiusculas(DBEd_Usuario);
    DBEd_Email = Criar<TPNEdit>(u"DBEd_Email"_s, TbSht_Perfil);
    DBEd_Celular = Criar<TPNEdit>(u"DBEd_Celular"_s, TbSht_Perfil);
    DBCmbBox_Operadora = Criar<TPNComboBox>(u"DBCmbBox_Operadora"_s, TbSht_Perfil);
    Ed_Senha = Criar<TPNEdit>(u"Ed_Senha"_s, TbSht_Perfil);
    Ed_Senha->setText(u"**********"_s);
    SpeedButton1 = Criar<TPNButton>(u"SpeedButton1"_s, TbSht_Perfil);
    SpeedButton1->setIcon(TPNIcones::Icone(TPNIcone::Lapis, Qt::darkGray, 14));
    SpeedButton1->setToolTip(u"Alterar senha"_s);
    LigarBotao(SpeedButton1, &TfCfg_ConfiguracaoUsuario::SpeedButton1Click);
    const auto linha = [](QWidget *pEsquerda, QWidget *pDireita) {
        auto *caixa = new QHBoxLayout;
        caixa->addWidget(pEsquerda, 1);
        caixa->addWidget(pDireita);
        return caixa;
    };
    campos->addRow(u"Usuario"_s, DBEd_Usuario);
    campos->addRow(u"Email"_s, DBEd_Email);
    campos->addRow(u"Celular"_s, linha(DBEd_Celular, DBCmbBox_Operadora));
    campos->addRow(u"Senha"_s, linha(Ed_Senha, SpeedButton1));
    const std::pair<const char *, const char *> somenteLeitura[] = {
        { "CPF", "DBLbl_CPF" },
        { "RG", "DBLbl_RG" },
        { "Data Admissão", "DBLbl_DataAdmissao" },
        { "PIS", "DBLbl_PIS" },
        { "CEP", "DBLbl_CEP" },
        { "UF", "DBLbl_UF" },
        { "Cidade", "DBLbl_Cidade" },
        { "Endereco", "DBLbl_Endereco" },
        { "Numero", "DBLbl_Numero" },
        { "Complemento", "DBLbl_Complemento" },
        { "Bairro", "DBLbl_Bairro" },
    };
    for (const auto &[rotulo, nome] : somenteLeitura) {
        auto *valor = Criar<TPNLabel>(QString::fromLatin1(nome), TbSht_Perfil);
        campos->addRow(QString::fromUtf8(rotulo), valor);
        FRotulosPerfil << std::pair { valor, QString::fromLatin1(nome) };
    }
}

void TfCfg_ConfiguracaoUsuario::CriarPaginaTema()
{
    TbSht_Tema = Criar<TPNTabSheet>(u"TbSht_Tema"_s, PgCtrl_Principal);
    PgCtrl_Principal->AddPage(TbSht_Tema, u"Tema"_s);
    auto *coluna = new QVBoxLayout(TbSht_Tema);
    auto *escolha = new QHBoxLayout;
    Btn_VoltarTema = Criar<TPNButton>(u"Btn_VoltarTema"_s, TbSht_Tema);
    Btn_VoltarTema->setIcon(TPNIcones::Icone(TPNIcone::SetaEsquerda, Qt::darkGray, 16));
    Lbl_NomeTema = Criar<TPNLabel>(u"Lbl_NomeTema"_s, TbSht_Tema);
    Lbl_NomeTema->setAlignment(Qt::AlignCenter);
    Btn_AvancarTema = Criar<TPNButton>(u"Btn_AvancarTema"_s, TbSht_Tema);
    Btn_AvancarTema->setIcon(TPNIcones::Icone(TPNIcone::SetaDireita, Qt::darkGray, 16));
    LigarBotao(Btn_VoltarTema, &TfCfg_ConfiguracaoUsuario::Btn_VoltarTemaClick);
    LigarBotao(Btn_AvancarTema, &TfCfg_ConfiguracaoUsuario::Btn_AvancarTemaClick);
    escolha->addWidget(Btn_VoltarTema);
    escolha->addWidget(Lbl_NomeTema, 1);
    escolha->addWidget(Btn_AvancarTema);
    coluna->addLayout(escolha);
    Pnl_PreVisualizacao = Criar<TPNPanel>(u"Pnl_PreVisualizacao"_s, TbSht_Tema);
    coluna->addWidget(Pnl_PreVisualizacao, 1);
    Img_Classico = Criar<TPNImage>(u"Img_Classico"_s, TbSht_Tema);
    Img_Classico->setPixmap(FiguraClassica());
    Img_Classico->setAlignment(Qt::AlignCenter);
    coluna->addWidget(Img_Classico, 1);
    auto *menu = new QHBoxLayout;
    auto *rotulo = Criar<TPNLabel>(u"Lbl_MenuDinamico"_s, TbSht_Tema);
    rotulo->setText(u"Menu Dinâmico:"_s);
    DBCmbBox_MenuDinamico = Criar<TPNComboBox>(u"DBCmbBox_MenuDinamico"_s, TbSht_Tema);
    menu->addWidget(rotulo);
    menu->addWidget(DBCmbBox_MenuDinamico);
    menu->addStretch();
    coluna->addLayout(menu);
}

void TfCfg_ConfiguracaoUsuario::CriarPaginaHorarios()
{
    TbSht_Horarios = Criar<TPNTabSheet>(u"TbSht_Horarios"_s, PgCtrl_Principal);
    PgCtrl_Principal->AddPage(TbSht_Horarios, u"Horários"_s);
    auto *coluna = new QVBoxLayout(TbSht_Horarios);
    PgCtrl_Horarios = Criar<TPNPageControl>(u"PgCtrl_Horarios"_s, TbSht_Horarios);
    coluna->addWidget(PgCtrl_Horarios);
    CriarPaginaBatidas();
    TbSht_HorarioDias = Criar<TPNTabSheet>(u"TbSht_HorarioDias"_s, PgCtrl_Horarios);
    PgCtrl_Horarios->AddPage(TbSht_HorarioDias, u"Horários"_s);
    Grd_HorarioDias = Criar<TPNGrid>(u"Grd_HorarioDias"_s, TbSht_HorarioDias);
    (new QVBoxLayout(TbSht_HorarioDias))->addWidget(Grd_HorarioDias);
    TbSht_Turnos = Criar<TPNTabSheet>(u"TbSht_Turnos"_s, PgCtrl_Horarios);
    PgCtrl_Horarios->AddPage(TbSht_Turnos, u"Turnos"_s);
    auto *turnos = new QVBoxLayout(TbSht_Turnos);
    auto *filtro = new QHBoxLayout;
    Ed_TurnoAno = Criar<TPNEdit>(u"Ed_TurnoAno"_s, TbSht_Turnos);
    Ed_TurnoAno->setMaxLength(4);
    Ed_TurnoAno->OnKeyPress
        = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    CmbBox_Mes = Criar<TPNComboBox>(u"CmbBox_Mes"_s, TbSht_Turnos);
    Btn_FiltrarTurnos = Criar<TPNButton>(u"Btn_FiltrarTurnos"_s, TbSht_Turnos);
    Btn_FiltrarTurnos->setText(u"Filtrar"_s);
    LigarBotao(Btn_FiltrarTurnos, &TfCfg_ConfiguracaoUsuario::Btn_FiltrarTurnosClick);
    filtro->addWidget(new QLabel(u"Ano"_s, TbSht_Turnos));
    filtro->addWidget(Ed_TurnoAno);
    filtro->addWidget(new QLabel(u"Mês"_s, TbSht_Turnos));
    filtro->addWidget(CmbBox_Mes);
    filtro->addWidget(Btn_FiltrarTurnos);
    filtro->addStretch();
    turnos->addLayout(filtro);
    Grd_Turnos = Criar<TPNGrid>(u"Grd_Turnos"_s, TbSht_Turnos);
    turnos->addWidget(Grd_Turnos);
    for (TPNGrid *grade : { Grd_HorarioDias, Grd_Turnos })
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Five days, one row each, with no headers and no scroll bars, as a repeating panel shows them.
void TfCfg_ConfiguracaoUsuario::CriarPaginaBatidas()
{
    TbSht_Batidas = Criar<TPNTabSheet>(u"TbSht_Batidas"_s, PgCtrl_Horarios);
    PgCtrl_Horarios->AddPage(TbSht_Batidas, u"Minhas Batidas"_s);
    DBCtrlGrid_Batidas = Criar<TPNGrid>(u"DBCtrlGrid_Batidas"_s, TbSht_Batidas);
    DBCtrlGrid_Batidas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBCtrlGrid_Batidas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBCtrlGrid_Batidas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBCtrlGrid_Batidas->setWordWrap(false);
    DBCtrlGrid_Batidas->horizontalHeader()->hide();
    DBCtrlGrid_Batidas->horizontalHeader()->setStretchLastSection(true);
    DBCtrlGrid_Batidas->verticalHeader()->hide();
    DBCtrlGrid_Batidas->verticalHeader()->setDefaultSectionSize(kAlturaLinhaBatidas);
    DBCtrlGrid_Batidas->setFixedHeight(
        kLinhasBatidas * kAlturaLinhaBatidas + 2 * DBCtrlGrid_Batidas->frameWidth());
    auto *coluna = new QVBoxLayout(TbSht_Batidas);
    coluna->addWidget(DBCtrlGrid_Batidas);
    coluna->addStretch();
}

// After the grids' set-up, which fixes the column widths: the day narrow, the punches wide
// enough for a full day on one line, the worked hours in the rest.
void TfCfg_ConfiguracaoUsuario::DimensionarBatidas()
{
    QHeaderView *colunas = DBCtrlGrid_Batidas->horizontalHeader();
    if (colunas->count() < 3)
        return;
    colunas->resizeSection(colunas->logicalIndex(0), kLarguraDiaBatidas);
    colunas->resizeSection(colunas->logicalIndex(1), kLarguraBatidas);
}

void TfCfg_ConfiguracaoUsuario::CriarPaginaNotificacoes()
{
    TbSht_Notificacoes = Criar<TPNTabSheet>(u"TbSht_Notificacoes"_s, PgCtrl_Principal);
    PgCtrl_Principal->AddPage(TbSht_Notificacoes, u"Notificações"_s);
    auto *coluna = new QVBoxLayout(TbSht_Notificacoes);
    ChkBox_Active = Criar<TPNCheckBox>(u"ChkBox_Active"_s, TbSht_Notificacoes);
    ChkBox_Active->setText(u"Ativar Alertas"_s);
    ChkBox_Som = Criar<TPNCheckBox>(u"ChkBox_Som"_s, TbSht_Notificacoes);
    ChkBox_Som->setText(u"Ativar Som"_s);
    ChkGrp_Alertas = Criar<TPNGroupBox>(u"ChkGrp_Alertas"_s, TbSht_Notificacoes);
    new QGridLayout(ChkGrp_Alertas);
    connect(ChkBox_Active, &QCheckBox::clicked, this, [this] { ChkBox_ActiveClick(); });
    coluna->addWidget(ChkBox_Active);
    coluna->addWidget(ChkBox_Som);
    coluna->addWidget(ChkGrp_Alertas);
    coluna->addStretch();
}

void TfCfg_ConfiguracaoUsuario::CriarPaginaEmail()
{
    TbSht_Email = Criar<TPNTabSheet>(u"TbSht_Email"_s, PgCtrl_Principal);
    PgCtrl_Principal->AddPage(TbSht_Email, u"Email"_s);
    auto *grade = new QGridLayout(TbSht_Email);
    const auto edit = [this](const char *pNome, const char *pCampo) {
        auto *controle = Criar<TPNEdit>(QString::fromLatin1(pNome), TbSht_Email);
        FCamposEmail << std::pair<QObject *, QString> { controle, QString::fromLatin1(pCampo) };
        return controle;
    };
    const auto rotulo = [this](const QString &pTexto) { return new QLabel(pTexto, TbSht_Email); };
    auto *nome = edit("DBEd_EmailNome", "NOME");
    Maiusculas(nome);
    auto *assunto = edit("DBEd_Assunto", "ASSUNTO");
    auto *provedor = edit("DBEd_Provedor", "PROVEDOR");
    Minusculas(provedor);
    DBEd_Porta = edit("DBEd_Porta", "PORTA");
    DBEd_Porta->OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    auto *email = edit("DBEd_EmailEmail", "EMAIL");
    Minusculas(email);
    auto *usuario = edit("DBEd_EmailUsuario", "USUARIO");
    Minusculas(usuario);
    auto *senha = Criar<TPNMaskEdit>(u"DBEd_EmailSenha"_s, TbSht_Email);
    senha->setEchoMode(QLineEdit::Password);
    senha->setMaxLength(20);
    FCamposEmail << std::pair<QObject *, QString> { senha, u"SENHA"_s };
    const auto combo = [this](const char *pNome, const char *pCampo, const QStringList &pTextos) {
        auto *controle = Criar<TPNComboBox>(QString::fromLatin1(pNome), TbSht_Email);
        controle->addItems(pTextos);
        FCamposEmail << std::pair<QObject *, QString> { controle, QString::fromLatin1(pCampo) };
        return controle;
    };
    auto *prioridade = combo("DBCmbBox_Prioridade", "PRIORIDADE", TextosPrioridadeEmail());
    auto *formato = combo("DBCmbBox_Formato", "FORMATO", TextosFormatoEmail());
    DBBtnEd_Repositorio = Criar<TPNButtonEdit>(u"DBBtnEd_Repositorio"_s, TbSht_Email);
    DBBtnEd_Repositorio->OnButtonClick = [this](QObject *) {
        try {
            DBBtnEd_RepositorioButtonClick();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    };
    FCamposEmail << std::pair<QObject *, QString> { DBBtnEd_Repositorio, u"REPOSITORIO"_s };
    auto *assinatura = Criar<TPNMemo>(u"DBMemo_Assinatura"_s, TbSht_Email);
    assinatura->setMaximumHeight(90);
    FCamposEmail << std::pair<QObject *, QString> { assinatura, u"ASSINATURA"_s };
    auto *autenticacao = Criar<TPNCheckBox>(u"DBChkBox_Autenticacao"_s, TbSht_Email);
    autenticacao->setText(u"O servidor requer autenticacao"_s);
    FCamposEmail << std::pair<QObject *, QString> { autenticacao, u"COM_AUTENTICACAO"_s };
    auto *tipoAutenticacao
        = combo("DBCmbBox_TipoAutenticacao", "TIPO_AUTENTICACAO", TextosAutenticacaoEmail());
    auto *copia = Criar<TPNCheckBox>(u"DBChkBox_CopiaEmpresa"_s, TbSht_Email);
    copia->setText(u"Enviar copia no E-Mail da Empresa"_s);
    FCamposEmail << std::pair<QObject *, QString> { copia, u"COPIA_EMPRESA"_s };
    Btn_Testar = Criar<TPNButton>(u"Btn_Testar"_s, TbSht_Email);
    Btn_Testar->setText(u"Testar Conexao"_s);
    Btn_TestarPadrao = Criar<TPNButton>(u"Btn_TestarPadrao"_s, TbSht_Email);
    Btn_TestarPadrao->setText(u"Testar Conexao Padrao"_s);
    LigarBotao(Btn_Testar, &TfCfg_ConfiguracaoUsuario::Btn_TestarClick);
    LigarBotao(Btn_TestarPadrao, &TfCfg_ConfiguracaoUsuario::Btn_TestarPadraoClick);
    int linha = 0;
    const auto adicionar = [&](const QString &pRotulo, QWidget *pControle, int pColunas = 3) {
        grade->addWidget(rotulo(pRotulo), linha, 0);
        grade->addWidget(pControle, linha++, 1, 1, pColunas);
    };
    adicionar(u"Nome"_s, nome);
    adicionar(u"Assunto"_s, assunto);
    grade->addWidget(rotulo(u"SMTP Provedor"_s), linha, 0);
    grade->addWidget(provedor, linha, 1);
    grade->addWidget(rotulo(u"Porta"_s), linha, 2);
    grade->addWidget(DBEd_Porta, linha++, 3);
    adicionar(u"E-Mail"_s, email);
    adicionar(u"Usuario"_s, usuario);
    adicionar(u"Senha"_s, senha);
    adicionar(u"Prioridade"_s, prioridade);
    adicionar(u"Formato"_s, formato);
    adicionar(u"Repositorio"_s, DBBtnEd_Repositorio);
    adicionar(u"Assinatura"_s, assinatura);
    grade->addWidget(autenticacao, linha, 0, 1, 2);
    grade->addWidget(rotulo(u"Tipo autenticacao"_s), linha, 2);
    grade->addWidget(tipoAutenticacao, linha++, 3);
    grade->addWidget(copia, linha++, 0, 1, 4);
    auto *testes = new QHBoxLayout;
    testes->addStretch();
    testes->addWidget(Btn_Testar);
    testes->addWidget(Btn_TestarPadrao);
    grade->addLayout(testes, linha, 0, 1, 4);
}

// A click's action shows its own errors and leaves the dialog as the failure left it.
// The Google page acts at once on the account, whatever the dialog later confirms or cancels.
void TfCfg_ConfiguracaoUsuario::CriarPaginaContaGoogle()
{
    TbSht_ContaGoogle = Criar<TPNTabSheet>(u"TbSht_ContaGoogle"_s, PgCtrl_Principal);
    PgCtrl_Principal->AddPage(TbSht_ContaGoogle, u"Conta Google"_s);
    FContaGoogle
        = new TPaginaContaGoogle(*this, TbSht_ContaGoogle, TDadosGerais::getInstance().UsuarioAtual().ID);
    connect(PgCtrl_Principal, &QTabWidget::currentChanged, this, [this] { PgCtrl_PrincipalChange(); });
}

void TfCfg_ConfiguracaoUsuario::PgCtrl_PrincipalChange()
{
    if (PgCtrl_Principal->currentIndex() == PgContaGoogle)
        FContaGoogle->Ativar();
}

void TfCfg_ConfiguracaoUsuario::LigarBotao(QObject *pBotao, void (TfCfg_ConfiguracaoUsuario::*pAcao)())
{
    const auto executar = [this, pAcao] {
        try {
            (this->*pAcao)();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    };
    if (auto *botao = qobject_cast<QPushButton *>(pBotao))
        connect(botao, &QPushButton::clicked, this, executar);
    else if (auto *rotulo = qobject_cast<TPNLabel *>(pBotao))
        rotulo->OnClick = [executar](QObject *) { executar(); };
}

// ---- creation ---------------------------------------------------------------------------------

void TfCfg_ConfiguracaoUsuario::FormCreate()
{
    FUsuario = TBaseSistema::Create<TCad_Usuario>(this);
    FCores = TBaseSistema::Create<TCad_CoresSistemaUsuario>(FUsuario);
    FFuncionario = TBaseSistema::Create<TCad_Funcionario>(this);
    FFuncionarioInfo = TBaseSistema::Create<TCad_CadastroFuncionario>(FFuncionario);
    FEndereco = TBaseSistema::Create<TCad_CadastroEnderecoFaturamento>(FFuncionario);
    FEmail = TBaseSistema::Create<TCad_Email>(this);
    FRep = TBaseSistema::Create<TCad_REPHorario>(this);
    FCadastroDias = TBaseSistema::Create<TCad_REPHorarioDias>(FRep);
    FCadastroGrade = TBaseSistema::Create<TCad_REPHorarioGrade>(FRep);
    if (CriarApuracao()) {
        FApuracao = CriarApuracao()(this);
        FApuracao->SetUsuario(TDadosGerais::getInstance().UsuarioAtual().ID);
    }
    LigarCampos();
    DBCmbBox_Operadora->addItems(TextosOperadoraCelular());
    DBCmbBox_MenuDinamico->addItems(TextosMenuDinamico());
    CmbBox_Mes->addItem(u"Todos"_s);
    for (const char *mes : { "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto",
             "Setembro", "Outubro", "Novembro", "Dezembro" })
        CmbBox_Mes->addItem(QString::fromUtf8(mes));
    const QDate hoje = QDate::currentDate();
    Ed_TurnoAno->setText(QString::number(hoje.year()));
    CmbBox_Mes->setCurrentIndex(hoje.month());
    PreencherAlertas();
}

void TfCfg_ConfiguracaoUsuario::LigarCampos()
{
    TPN_Interface::SetField(FUsuario->DataSource(), { u"NOME"_s }, DBEd_Usuario);
    TPN_Interface::SetField(FFuncionario->DataSource(), { u"E_MAIL"_s }, DBEd_Email);
    TPN_Interface::SetField(FEndereco->DataSource(), { u"CELULAR"_s }, DBEd_Celular);
    TPN_Interface::SetField(FEndereco->DataSource(), { u"CELULAR_OPERADORA"_s }, DBCmbBox_Operadora);
    TPN_Interface::SetField(FCores->DataSource(), { u"MENU_DINAMICO"_s }, DBCmbBox_MenuDinamico);
    const std::pair<const char *, const char *> rotulos[] = {
        { "DBLbl_CPF", "CNPJ_CPF" },
        { "DBLbl_RG", "INSCRICAO_RG" },
        { "DBLbl_DataAdmissao", "DATA_ADMISSAO" },
        { "DBLbl_PIS", "PIS" },
        { "DBLbl_CEP", "CEP" },
        { "DBLbl_UF", "UF" },
        { "DBLbl_Cidade", "CIDADE" },
        { "DBLbl_Endereco", "LOGRADOURO" },
        { "DBLbl_Numero", "NUMERO" },
        { "DBLbl_Complemento", "COMPLEMENTO" },
        { "DBLbl_Bairro", "BAIRRO" },
    };
    for (const auto &[nome, campo] : rotulos) {
        const QString controle = QString::fromLatin1(nome);
        TBaseSistema *origem = controle == u"DBLbl_CPF"_s || controle == u"DBLbl_RG"_s ? FFuncionario
            : controle == u"DBLbl_DataAdmissao"_s || controle == u"DBLbl_PIS"_s
            ? static_cast<TBaseSistema *>(FFuncionarioInfo)
            : FEndereco;
        TPN_Interface::SetField(
            origem->DataSource(), { QString::fromLatin1(campo) }, FindComponent(controle));
    }
    TPN_Interface::SetField(FCadastroDias->DataSource(),
        { u"DIA_SEMANA"_s, u"ENTRADA1"_s, u"SAIDA1"_s, u"ENTRADA2"_s, u"SAIDA2"_s, u"ENTRADA3"_s, u"SAIDA3"_s,
            u"CARGA_HORARIA"_s },
        Grd_HorarioDias);
    TPN_Interface::SetField(FCadastroGrade->DataSource(),
        { u"DIA"_s, u"DIA_SEMANA"_s, u"TIPO"_s, u"ENTRADA1"_s, u"SAIDA1"_s, u"ENTRADA2"_s, u"SAIDA2"_s,
            u"ENTRADA3"_s, u"SAIDA3"_s, u"CARGA_HORARIA"_s },
        Grd_Turnos);
    if (FApuracao)
        TPN_Interface::SetField(
            FApuracao->DataSource(), { u"DIA"_s, u"BATIDAS"_s, u"HORA_TRABALHADAS"_s }, DBCtrlGrid_Batidas);
    const auto titulos = [](TBaseSistema &pRegistro, const QList<std::pair<QString, QString>> &pTitulos) {
        for (const auto &[campo, titulo] : pTitulos)
            pRegistro.Campo(campo)->SetDisplayLabel(titulo);
    };
    const QList<std::pair<QString, QString>> horarios { { u"ENTRADA1"_s, u"Entrada 1"_s },
        { u"SAIDA1"_s, u"Saída 1"_s }, { u"ENTRADA2"_s, u"Entrada 2"_s }, { u"SAIDA2"_s, u"Saída 2"_s },
        { u"ENTRADA3"_s, u"Entrada 3"_s }, { u"SAIDA3"_s, u"Saída 3"_s } };
    titulos(*FCadastroDias,
        horarios
            + QList<std::pair<QString, QString>> {
                { u"DIA_SEMANA"_s, u"Dias"_s }, { u"CARGA_HORARIA"_s, u"Carga Horária (Hrs)"_s } });
    titulos(*FCadastroGrade,
        horarios
            + QList<std::pair<QString, QString>> { { u"DIA"_s, u"Dia"_s },
                { u"DIA_SEMANA"_s, u"Dia da Semana"_s }, { u"TIPO"_s, u"Tipo Dia"_s },
                { u"CARGA_HORARIA"_s, u"Carga Horária"_s } });
    // A user without an account starts one by typing: the new row must exist before the
    // binding writes what was typed, so these handlers are connected first.
    for (const auto &[controle, campo] : std::as_const(FCamposEmail)) {
        const auto iniciar = [this] { IniciarContaEmail(); };
        // The new row empties the edit; what was typed is put back for the binding to write.
        if (auto *edit = qobject_cast<QLineEdit *>(controle))
            connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString &pTexto) {
                IniciarContaEmail();
                if (edit->text() != pTexto)
                    edit->setText(pTexto);
            });
        else if (auto *combo = qobject_cast<QComboBox *>(controle))
            connect(combo, &QComboBox::activated, this, iniciar);
        else if (auto *caixa = qobject_cast<QCheckBox *>(controle))
            connect(caixa, &QCheckBox::clicked, this, iniciar);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(controle))
            connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] {
                if (memo->hasFocus())
                    IniciarContaEmail();
            });
        TPN_Interface::SetField(FEmail->DataSource(), { campo }, controle);
    }
}

void TfCfg_ConfiguracaoUsuario::PreencherAlertas()
{
    TPN_Interface::SetupInterface(this);
    TOtr_GlobalAlert &alertas = TOtr_GlobalAlert::getInstance();
    ChkBox_Active->setChecked(alertas.GetConfigGeral());
    ChkBox_Som->setChecked(alertas.SomAtivo());
    ChkBox_ActiveClick();
    const int sistema = TPN_Interface::SistemaAtual();
    auto *grade = static_cast<QGridLayout *>(ChkGrp_Alertas->layout());
    for (const TAlertConfig &item : alertas.LoadCentral()) {
        if (!AlertTipoAplica(item.FTipo, sistema))
            continue;
        auto *check = Criar<TPNCheckBox>(u"ChkAlerta_%1"_s.arg(item.FTipo), ChkGrp_Alertas);
        check->setText(item.FCaption);
        check->setToolTip(QString::number(item.FTipo));
        check->setFixedHeight(20);
        check->setChecked(alertas.GetConfig(item.FTipo));
        grade->addWidget(check, int(FChecksAlertas.size()) / 4, int(FChecksAlertas.size()) % 4);
        FChecksAlertas << check;
    }
}

// ---- showing ----------------------------------------------------------------------------------

void TfCfg_ConfiguracaoUsuario::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    PgCtrl_Principal->SetActivePageIndex(PgPerfil);
    TPN_Interface::SetupInterface(this);
    DimensionarBatidas();
    CarregarRegistros();
    CarregarHorario();
    ColocarEmEdicao();
    CarregarEmail();
    const int tema = Inteiro(*FCores->Campo(u"TEMA"_s), -1);
    if (tema < 1 || !TemaDisponivel(tema)) {
        FCores->Campo(u"TEMA"_s)->SetAsInteger(kTemaPadraoDashboard);
        MostrarTema(kTemaPadraoDashboard);
    } else {
        MostrarTema(tema);
    }
    MostrarFoto();
    Lbl_Nome->setText(FFuncionario->Campo(u"FANTASIA"_s)->AsString());
    Lbl_Funcao->setText(FFuncionarioInfo->DtSet()->IsEmpty()
            ? QString()
            : FFuncionarioInfo->Campo(u"LKP_FUNCAO"_s)->AsString());
    Ed_Senha->setEnabled(false);
    TPN_Interface::SetFocus(DBEd_Usuario);
    if (PgCtrl_Horarios->isTabVisible(PgCtrl_Horarios->indexOf(TbSht_Turnos))
        && PgCtrl_Principal->isTabVisible(PgHorarios))
        Btn_FiltrarTurnosClick();
    DimensionarAbas();
}

void TfCfg_ConfiguracaoUsuario::CarregarRegistros()
{
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    FUsuario->LoadFromDB({ Variant(usuario.ID) });
    FCores->LoadFromDB({ Variant(usuario.ID) });
    const Variant funcionario = usuario.Funcionario;
    FFuncionario->LoadFromDB({ funcionario });
    FEndereco->LoadFromDB({ funcionario });
    FFuncionarioInfo->LoadFromDB({ funcionario });
}

void TfCfg_ConfiguracaoUsuario::CarregarHorario()
{
    const int horario = FFuncionarioInfo->DtSet()->IsEmpty()
        ? 0
        : Inteiro(*FFuncionarioInfo->Campo(u"FK_REPN_HORARIO"_s), 0);
    PgCtrl_Principal->setTabVisible(PgHorarios, horario >= 1);
    if (horario < 1)
        return;
    FRep->LoadFromDB({ Variant(horario) });
    FCadastroDias->LoadFromDB({ Variant(horario) });
    FCadastroGrade->LoadFromDB({ Variant(horario) });
    const int tipo = FRep->DtSet()->IsEmpty() ? 0 : Inteiro(*FRep->Campo(u"TIPO_HORARIO"_s), 0);
    PgCtrl_Horarios->setTabVisible(
        PgCtrl_Horarios->indexOf(TbSht_HorarioDias), tipo == TCad_REPHorario::TipoNormal);
    PgCtrl_Horarios->setTabVisible(
        PgCtrl_Horarios->indexOf(TbSht_Turnos), tipo == TCad_REPHorario::TipoTurno);
    PgCtrl_Horarios->setCurrentWidget(TbSht_Batidas);
    if (FApuracao)
        FApuracao->Atualizar();
}

// An employee without a billing address gets one, so that a mobile number typed in is kept.
void TfCfg_ConfiguracaoUsuario::ColocarEmEdicao()
{
    FUsuario->Editar();
    FFuncionario->Editar();
    if (FEndereco->DtSet()->IsEmpty())
        FEndereco->Incluir();
    else
        FEndereco->Editar();
    if (!FFuncionarioInfo->DtSet()->IsEmpty())
        FFuncionarioInfo->Editar();
    if (FCores->DtSet()->IsEmpty())
        FCores->Incluir();
    else
        FCores->Editar();
}

// Read afresh: an account made in this run must be found the next time the dialog opens.
void TfCfg_ConfiguracaoUsuario::CarregarEmail()
{
    const Variant conta
        = TBaseDadosPadrao::BD()->GetLookup(Variant(TDadosGerais::getInstance().UsuarioAtual().ID),
            u"FK_SYS_USUARIO"_s, u"EMAIL"_s, u"FIRST 1 ID"_s, QString(), nullptr, false);
    if (conta.IsNullOrEmpty())
        return;
    FEmail->LoadFromDB({ conta });
    FEmail->Editar();
}

void TfCfg_ConfiguracaoUsuario::IniciarContaEmail()
{
    if (!EmailEmEdicao() && FEmail->DtSet()->IsEmpty())
        FEmail->Incluir();
}

bool TfCfg_ConfiguracaoUsuario::EmailEmEdicao() const
{
    return EmEdicao(*FEmail);
}

void TfCfg_ConfiguracaoUsuario::MostrarTema(int pTema)
{
    const TCoresSistema &tema = CoresSistemaPadrao()[pTema];
    Lbl_NomeTema->setText(tema.Descricao);
    const bool classico = pTema == kTemaPadraoClassico;
    Pnl_PreVisualizacao->setVisible(!classico);
    Img_Classico->setVisible(classico);
    if (!classico)
        FPreVisualizacao
            = TFrm_PreVisualizarTema::Mostrar(*Pnl_PreVisualizacao, tema, kLarguraEditPreview, true);
}

// The arrows cycle through the dashboard themes and the classic theme 0.
void TfCfg_ConfiguracaoUsuario::MudarTema(int pPasso)
{
    const int total = int(CoresSistemaPadrao().size());
    int tema = Inteiro(*FCores->Campo(u"TEMA"_s), 0);
    do
        tema = (tema + pPasso + total) % total;
    while (!TemaDisponivel(tema));
    FCores->Campo(u"TEMA"_s)->SetAsInteger(tema);
    FCores->Campo(u"TIPO"_s)->SetAsInteger(int(CoresSistemaPadrao()[tema].Tipo));
    MostrarTema(tema);
}

void TfCfg_ConfiguracaoUsuario::MostrarFoto()
{
    const TField *foto = FFuncionario->Campo(u"FOTO"_s);
    QImage imagem;
    if (!foto->IsNull() && !foto->AsBytes().isEmpty())
        TPN_Imagem::ImageLoadFromDB(*foto, imagem);
    // Without a photo: the avatar the main window fetched, else the guest picture.
    if (imagem.isNull())
        imagem = TAvatarUsuario::Imagem();
    if (imagem.isNull() && TDM_LoadImages::Instancia())
        imagem = TDM_LoadImages::Instancia()->getNoImageGuest();
    Img_Foto->setPixmap(TPN_Imagem::Redonda(imagem, kTamanhoFoto));
}

void TfCfg_ConfiguracaoUsuario::DimensionarAbas()
{
    int visiveis = 0;
    for (int i = 0; i < PgCtrl_Principal->count(); ++i)
        visiveis += PgCtrl_Principal->isTabVisible(i) ? 1 : 0;
    // The page control fills the window below the header; its width is what the tabs share.
    layout()->activate();
    const int largura = visiveis > 0 ? PgCtrl_Principal->width() / visiveis - 3 : PgCtrl_Principal->width();
    PgCtrl_Principal->tabBar()->setStyleSheet(
        u"QTabBar::tab { width: %1px; padding: 4px 0px; margin: 0px; }"_s.arg(largura));
}

// ---- actions ----------------------------------------------------------------------------------

void TfCfg_ConfiguracaoUsuario::Btn_AvancarTemaClick()
{
    MudarTema(1);
}

void TfCfg_ConfiguracaoUsuario::Btn_VoltarTemaClick()
{
    MudarTema(-1);
}

void TfCfg_ConfiguracaoUsuario::ChkBox_ActiveClick()
{
    ChkGrp_Alertas->setEnabled(ChkBox_Active->isChecked());
}

void TfCfg_ConfiguracaoUsuario::Btn_FiltrarTurnosClick()
{
    const QString ano = Ed_TurnoAno->text().trimmed();
    FCadastroGrade->Filtrar(ano.isEmpty() ? 0 : ano.toInt(), qMax(0, CmbBox_Mes->currentIndex()));
}

void TfCfg_ConfiguracaoUsuario::Shp_AddFotoClick()
{
    const QString arquivo = TDialogoArquivo::Abrir(u"Foto"_s, u"Imagens|*.jpg;*.jpeg;*.png"_s, this);
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    FFuncionario->CarregaImagem(arquivo);
    MostrarFoto();
}

void TfCfg_ConfiguracaoUsuario::Shp_DelFotoClick()
{
    TField *foto = FFuncionario->Campo(u"FOTO"_s);
    if (foto->IsNull())
        return;
    foto->Clear();
    Img_Foto->clear();
    MostrarFoto();
}

void TfCfg_ConfiguracaoUsuario::SpeedButton1Click()
{
    TfCad_UsuarioSenhaDashboard2 dialogo(this, FUsuario);
    dialogo.ShowModal();
}

void TfCfg_ConfiguracaoUsuario::DBBtnEd_RepositorioButtonClick()
{
    const QString pasta = TDialogoArquivo::EscolherPasta(u"Repositorio"_s, DBBtnEd_Repositorio->text(), this);
    if (pasta.isEmpty())
        return;
    IniciarContaEmail();
    FEmail->Editar();
    FEmail->Campo(u"REPOSITORIO"_s)->SetAsString(pasta);
}

void TfCfg_ConfiguracaoUsuario::ValidarTesteEmail() const
{
    if (!EmailEmEdicao())
        throw TExceptionValidacao(u"Preencha os dados do email antes de testar."_s);
    if (DBEd_Porta->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Por favor, preencha a Porta."_s);
}

// The account as last saved, not what is being typed.
void TfCfg_ConfiguracaoUsuario::Btn_TestarClick()
{
    ValidarTesteEmail();
    const TField *id = FEmail->Campo(u"ID"_s);
    if (T_EMail::TestarConexao(T_EMail::GetConfig(id->IsNull() ? 0 : id->AsInteger())))
        TPN_Mensagem::Aviso(u"Conexão realizada com sucesso!"_s, this);
}

void TfCfg_ConfiguracaoUsuario::Btn_TestarPadraoClick()
{
    ValidarTesteEmail();
    if (T_EMail::TestarConexao(T_EMail::GetConfigPadrao(u"Teste"_s)))
        TPN_Mensagem::Aviso(u"Conexão realizada com sucesso!"_s, this);
}

void TfCfg_ConfiguracaoUsuario::Btn_ConfirmarClick()
{
    if (Inteiro(*FCores->Campo(u"TIPO"_s), 0) == 0 || LinhaNova(*FCores)) {
        const TCoresSistema &classico = CoresSistemaPadrao()[kTemaPadraoClassico];
        const TColor cores[] = { classico.CorTitulo, classico.CorFundo, classico.CorFontTitulo,
            classico.CorBotaoPrincipal, classico.CorBotaoSecundario, classico.CorBotaoOutros,
            classico.CorBotaoPadrao, classico.CorFont, classico.CorFontSecundaria, classico.CorNotificacao,
            classico.CorDestaque };
        for (int i = 0; i < kColunasCores.size(); ++i)
            FCores->Campo(kColunasCores[i])->SetAsInteger(cores[i]);
    }
    try {
        FFuncionario->Gravar();
    } catch (const std::exception &E) {
        throw TExceptionValidacao(
            u"Existem divergências em seu cadastro!\rEntre em contato com seu administrador.\rErro: "_s
            + MensagemDaCausa(E));
    }
    FUsuario->Gravar();
    const bool gravarEmail = EmailEmEdicao();
    if (gravarEmail) {
        FEmail->Campo(u"FK_SYS_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
        FEmail->Gravar();
    }
    FFuncionario->SendToDB();
    FUsuario->SendToDB();
    if (gravarEmail)
        FEmail->SendToDB();
    GravarAlertas();
}

void TfCfg_ConfiguracaoUsuario::GravarAlertas()
{
    TOtr_GlobalAlert &alertas = TOtr_GlobalAlert::getInstance();
    const bool ativos = ChkBox_Active->isChecked();
    if (ativos)
        alertas.SetConfigGeral(true);
    else if (TPN_Mensagem::Confirmacao(u"Deseja realmente desativar TODOS os alertas?"_s))
        alertas.SetConfigGeral(false);
    else {
        RetomarEdicao();
        return;
    }
    alertas.SetSomAtivo(ChkBox_Som->isChecked());
    for (const TPNCheckBox *check : std::as_const(FChecksAlertas)) {
        const int tipo = check->toolTip().toInt();
        if (std::find(std::begin(kTiposIsentos), std::end(kTiposIsentos), tipo) != std::end(kTiposIsentos))
            continue;
        alertas.SetConfig(tipo, check->isChecked() && ativos);
    }
    TPN_Mensagem::Aviso(kReiniciar, this);
    SetModalResult(mrOk);
    Close();
}

// The records were saved; the dialog stays open, so they are edited again as on opening.
void TfCfg_ConfiguracaoUsuario::RetomarEdicao()
{
    ColocarEmEdicao();
    if (!FEmail->DtSet()->IsEmpty())
        FEmail->Editar();
}

void TfCfg_ConfiguracaoUsuario::Btn_CancelarClick()
{
    for (TBaseSistema *registro : std::initializer_list<TBaseSistema *> {
             FUsuario, FFuncionarioInfo, FEndereco, FFuncionario, FCores, FEmail })
        registro->Cancelar();
    SetModalResult(mrCancel);
    Close();
}
