#include "agenda/TCad_Funcionario.h"

#include "core/Rtl_Format.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "customers/TCad_CadastroEndereco.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Imagem.h"
#include "data/dataset/TTextosCampo.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

const QStringList kSimNao { u"Sim"_s, u"Não"_s };

bool TextoVazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

QString IdTexto(const TField &pCampo)
{
    return QString::number(pCampo.IsNull() ? 0 : pCampo.AsLargeInt());
}

// Registration numbers are compared as whole numbers, so "007" and "7" are the same.
const QString kMatriculaInteira = u"cast(coalesce(CF.MATRICULA, '0') as integer)"_s;

} // namespace

// ---- employee party ---------------------------------------------------------------------------

const QStringList &TCad_Funcionario::TextosTipoVendedor()
{
    static const QStringList textos { u"Interno"_s, u"Externo"_s };
    return textos;
}

void TCad_Funcionario::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    Campo(u"RAZAO_SOCIAL"_s)->OnChange = [this](TField *Sender) { CampoAlterado(Sender); };
    Campo(u"LIMITE_COMPRA_FUNCIONARIO"_s)
        ->SetDisplayFormat(
            u",0."_s + QString(qMax<int>(0, TDadosGerais::getInstance().GeralCasasDecimais()), u'0'));
    LigarTexto(u"TIPO_VENDEDOR"_s);
}

void TCad_Funcionario::CampoAlterado(TField *Sender)
{
    TCad_Cadastro::CampoAlterado(Sender);
    if (Sender->FieldName().toUpper() == u"RAZAO_SOCIAL"_s && !TextoVazio(*Sender))
        Campo(u"FANTASIA"_s)->SetAsString(Sender->AsString());
}

void TCad_Funcionario::CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText)
{
    if (Sender->FieldName().toUpper() != u"TIPO_VENDEDOR"_s) {
        TCad_Cadastro::CampoGetTexto(Sender, pText, pDisplayText);
        return;
    }
    if (!Sender->IsNull())
        pText = TextosTipoVendedor().value(Sender->AsInteger());
}

void TCad_Funcionario::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (Sender->FieldName().toUpper() != u"TIPO_VENDEDOR"_s) {
        TCad_Cadastro::CampoSetTexto(Sender, pText);
        return;
    }
    const int tipo = int(TextosTipoVendedor().indexOf(pText));
    if (tipo >= 0)
        Sender->SetAsInteger(tipo);
}

void TCad_Funcionario::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_Cadastro::DataSetNewRecord(pDataSet);
    if (!EmEdicaoNormal())
        return;
    Campo(u"CHK_FUNCIONARIO"_s)->SetAsString(u"S"_s);
    Campo(u"FISICA_JURIDICA"_s)->SetAsString(u"F"_s);
    Campo(u"LIMITE_COMPRA_FUNCIONARIO"_s)->SetAsFloat(0);
}

void TCad_Funcionario::DataSetBeforePost(TDataSet *pDataSet)
{
    TCad_Cadastro::DataSetBeforePost(pDataSet);
    if (ValidaAoGravar())
        Campo(u"CHK_FUNCIONARIO"_s)->SetAsString(u"S"_s);
}

void TCad_Funcionario::CarregaImagem(const QString &pPath)
{
    const QString sufixo = QFileInfo(pPath).suffix().toLower();
    if (sufixo == u"jpg"_s || sufixo == u"jpeg"_s) {
        TCad_Cadastro::CarregaImagem(pPath);
        return;
    }
    const QImage imagem(TPN_Imagem::VerificaTamanhoMaximo(pPath));
    if (imagem.isNull())
        throw TExceptionValidacao(u"Imagem inválida!"_s);
    QByteArray jpeg;
    QBuffer saida(&jpeg);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, "JPEG", 90);
    Campo(u"FOTO"_s)->SetAsBytes(jpeg);
}

// ---- employee data ----------------------------------------------------------------------------

const QStringList &TCad_CadastroFuncionario::TextosUtilizaPontoMobile()
{
    static const QStringList textos { u"Não"_s, u"Ponto Mobile Empresa e Ponto Mobile Funcionário"_s,
        u"Somente Ponto Mobile Empresa"_s, u"Somente Ponto Mobile Funcionário"_s };
    return textos;
}

const QStringList &TCad_CadastroFuncionario::TextosPermiteRegistrarBatida()
{
    return kSimNao;
}

void TCad_CadastroFuncionario::CreateAfter()
{
    TCad_FuncionarioDados::CreateAfter();
    TField *pis = Campo(u"PIS"_s);
    pis->SetEditMask(u"9999.99999.99/9;1; "_s);
    pis->OnChange = [this](TField *Sender) { SetupFieldEvents(Sender); };
    const auto setTexto = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    const auto getTexto
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    for (const char *data : { "DATA_ADMISSAO", "DATA_DEMISSAO" }) {
        TField *campo = Campo(QString::fromLatin1(data));
        campo->SetDisplayFormat(u"DD/MM/YYYY"_s);
        campo->SetEditMask(u"99/99/9999;1; "_s);
        campo->OnSetText = setTexto;
    }
    for (const char *codificado : { "UTILIZA_PONTO_MOBILE", "PERMITE_REGISTRAR_BATIDA", "MODO_ADM" }) {
        TField *campo = Campo(QString::fromLatin1(codificado));
        campo->OnGetText = getTexto;
        campo->OnSetText = setTexto;
    }
    Campo(u"CODIGO_CARTAO"_s)->OnSetText = setTexto;
    FValidaPis = true;
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

TCad_Cadastro *TCad_CadastroFuncionario::Dono() const
{
    return qobject_cast<TCad_Cadastro *>(parent());
}

// A number of the wrong length is refused as it is typed; a cleared edit holds no number.
void TCad_CadastroFuncionario::SetupFieldEvents(TField *Sender)
{
    if (FDtSet->Status() != DtSetSt_Browsing || Sender->IsNull())
        return;
    const QString texto = Sender->AsString();
    const qsizetype digitos = TPN_String::GetNumber(texto).size();
    if (digitos == 0)
        return;
    if (digitos != 11 && digitos != 12)
        throw TExceptionValidacao(u"PIS Invalido!"_s);
    const QString mascarado = TPN_Validacao::PISSetMask(texto);
    if (mascarado != texto)
        AtribuirSemEvento(*Sender, Variant(mascarado));
}

void TCad_CadastroFuncionario::CampoSetTexto(TField *Sender, const QString &pText)
{
    const QString nome = Sender->FieldName().toUpper();
    if (nome == u"DATA_ADMISSAO"_s || nome == u"DATA_DEMISSAO"_s) {
        if (pText.trimmed() == u"/  /"_s || pText.trimmed().isEmpty()) {
            Sender->Clear();
            return;
        }
        TDateTime data = 0;
        if (!Rtl::TryStrToDate(pText.trimmed(), data))
            throw TExceptionValidacao(u"Data Inválida - usar formato \"dd/mm/aaaa\" "_s);
        Sender->SetAsDateTime(data);
        return;
    }
    if (pText.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (nome == u"UTILIZA_PONTO_MOBILE"_s)
        Sender->SetAsInteger(int(TextosUtilizaPontoMobile().indexOf(pText)));
    else if (nome == u"PERMITE_REGISTRAR_BATIDA"_s)
        Sender->SetAsInteger(int(kSimNao.indexOf(pText)));
    else if (nome == u"MODO_ADM"_s) {
        if (kSimNao.contains(pText))
            Sender->SetAsString(pText == kSimNao[0] ? u"S"_s : u"N"_s);
    } else
        Sender->SetAsString(pText);
}

void TCad_CadastroFuncionario::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    if (Sender->IsNull())
        return;
    const QString nome = Sender->FieldName().toUpper();
    if (nome == u"UTILIZA_PONTO_MOBILE"_s)
        pText = TextosUtilizaPontoMobile().value(Sender->AsInteger());
    else if (nome == u"PERMITE_REGISTRAR_BATIDA"_s)
        pText = kSimNao.value(Sender->AsInteger());
    else if (nome == u"MODO_ADM"_s)
        pText = Sender->AsString() == u"N"_s ? kSimNao[1]
            : Sender->AsString() == u"S"_s   ? kSimNao[0]
                                             : QString();
    else
        pText = Sender->AsString();
}

void TCad_CadastroFuncionario::LimparEndPrestacaoServico(int pEmpresaID)
{
    TField *endereco = Campo(u"FK_END_PRESTACAO_SERVICO"_s);
    if (endereco->IsNull())
        return;
    const Variant dono = FDefTabela.DataBase->GetLookup(
        endereco->AsVariant(), u"ID"_s, u"CADASTRO_ENDERECO"_s, u"FK_CADASTRO"_s, {}, FTransaction, false);
    if (dono.IsNullOrEmpty() || dono.AsInteger() != pEmpresaID)
        endereco->Clear();
}

// "ID <> <this row's id>" over pCampoID.
QString TCad_CadastroFuncionario::CondicaoOutraLinha(const QString &pCampoID) const
{
    return pCampoID + u" <> "_s + IdTexto(FDtSet->FieldByName(u"ID"_s));
}

void TCad_CadastroFuncionario::ValidarCodigoBatidaMobile()
{
    const TField *uso = Campo(u"UTILIZA_PONTO_MOBILE"_s);
    const int modo = uso->IsNull() ? 0 : uso->AsInteger();
    switch (modo) {
    case int(TUtilizaPontoMobile::Nao):
    case int(TUtilizaPontoMobile::SomenteFuncionario):
        return;
    case int(TUtilizaPontoMobile::EmpresaEFuncionario):
    case int(TUtilizaPontoMobile::SomenteEmpresa):
        break;
    default:
        throw TExceptionValidacao(u"TUtilizaPontoMobile não implementado!"_s);
    }
    const QString codigo = Campo(u"MOBILE_CODIGO_BATIDA"_s)->AsString().trimmed();
    if (codigo.isEmpty())
        throw TExceptionValidacao(u"Informe um código de  batida mobile!"_s);
    if (codigo.size() < 4)
        throw TExceptionValidacao(u"Código de batida mobile deve ter 4 digitos!"_s);
    const Variant outro = TBaseDadosPadrao::BD()->GetLookup(Variant(codigo), u"MOBILE_CODIGO_BATIDA"_s,
        u"CADASTRO_FUNCIONARIO"_s, u"MOBILE_CODIGO_BATIDA"_s, CondicaoOutraLinha(u"ID"_s), nullptr, false);
    if (!outro.IsNull())
        throw TExceptionValidacao(u"Já existe um código de batida mobile cadastrado com esse número"_s);
}

void TCad_CadastroFuncionario::ValidarAdmissao()
{
    const TField *admissao = Campo(u"DATA_ADMISSAO"_s);
    if (admissao->IsNull() || admissao->AsFloat() == 0.0)
        throw TExceptionValidacao(u"Informe a data de admissão!"_s);
}

void TCad_CadastroFuncionario::ValidarEnderecoPrestacao()
{
    TCad_Cadastro *dono = Dono();
    const TField *endereco = Campo(u"FK_END_PRESTACAO_SERVICO"_s);
    if (!dono || dono->Campo(u"FK_EMPRESA"_s)->IsNull() || endereco->IsNull())
        return;
    const Variant empresaDoEndereco = FDefTabela.DataBase->GetLookup(
        endereco->AsVariant(), u"ID"_s, u"CADASTRO_ENDERECO"_s, u"FK_CADASTRO"_s, {}, FTransaction, false);
    if (empresaDoEndereco.AsString() != dono->Campo(u"FK_EMPRESA"_s)->AsString())
        throw TExceptionValidacao(u"O End. Prestação de Serviço não pertence a empresa selecionada!"_s);
}

bool TCad_CadastroFuncionario::VinculadoAoRelogio()
{
    if (FDtSet->State() == dsInsert)
        for (QObject *irmao : parent()->children())
            if (auto *relogios = qobject_cast<TCad_FuncionarioREP *>(irmao))
                return !relogios->DtSet()->IsEmpty();
    return !TBaseDadosPadrao::BD()
                ->GetLookup(Campo(u"FK_CADASTRO"_s)->AsVariant(), u"FK_FUNCIONARIO"_s, u"REPN_USUARIO"_s,
                    u"ID"_s, {}, nullptr, false)
                .IsNull();
}

void TCad_CadastroFuncionario::ValidarMatricula()
{
    TCad_Cadastro *dono = Dono();
    const TField *matricula = Campo(u"MATRICULA"_s);
    if (!dono || TextoVazio(*matricula))
        return;
    const int numero = Rtl::StrToInt(matricula->AsString().trimmed());
    QString condicao;
    if (!dono->Campo(u"FK_EMPRESA"_s)->IsNull())
        condicao = u"Cad.FK_EMPRESA = "_s + IdTexto(*dono->Campo(u"FK_EMPRESA"_s));
    const TField *id = Campo(u"ID"_s);
    if (!id->IsNull() && id->AsLargeInt() != 0)
        condicao += (condicao.isEmpty() ? QString() : u" and "_s) + CondicaoOutraLinha(u"CF.ID"_s);
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    const QString funcionarios = u"CADASTRO_FUNCIONARIO CF join CADASTRO Cad on Cad.ID = CF.FK_CADASTRO"_s;
    if (!bd->GetLookup(Variant(numero), kMatriculaInteira, funcionarios, u"CF.ID"_s, condicao, nullptr, false)
             .IsNull())
        throw TExceptionValidacao(u"Matricula ja cadastrada para a Empresa!"_s);
    if (!VinculadoAoRelogio())
        return;
    const Variant outro = bd->GetLookup(Variant(numero), kMatriculaInteira,
        funcionarios
            + u" join REPN_USUARIO RpU on RpU.FK_FUNCIONARIO = CF.FK_CADASTRO "
              "join REPN Rel on Rel.ID = RpU.FK_RELOGIO"_s,
        u"CF.ID"_s,
        u"Cad.STATUS = 1 and Rel.FUNC_MULTI_EMPRESA = 'S' and CF.FK_CADASTRO <> "_s
            + IdTexto(*Campo(u"FK_CADASTRO"_s)),
        nullptr, false);
    if (!outro.IsNull())
        throw TExceptionValidacao(
            u"Não é possivel cadastrar esta matricula pois já existe um outro funcionário\r\n"
            "vinculado a um ponto deste funcionário com a mesma matricula!"_s);
}

void TCad_CadastroFuncionario::ValidarPis()
{
    TField *pis = Campo(u"PIS"_s);
    const QString texto = pis->AsString();
    const QString semBrancos = texto.trimmed().remove(u' ');
    if (semBrancos == u"../"_s || semBrancos.isEmpty()) {
        pis->Clear();
        return;
    }
    if (FValidaPis && !TPN_Validacao::PISValido(texto))
        throw TExceptionValidacao(u"PIS Inválido"_s);
    const QString digitos = TPN_String::GetNumber(texto);
    if (digitos.size() != 11 && digitos.size() != 12)
        return;
    const QString mascarado = TPN_Validacao::PISSetMask(texto);
    if (!TBaseDadosPadrao::BD()
             ->GetLookup(Variant(mascarado), u"PIS"_s, u"CADASTRO_FUNCIONARIO"_s, u"ID"_s,
                 CondicaoOutraLinha(u"ID"_s), nullptr, false)
             .IsNull())
        throw TExceptionValidacao(u"PIS já cadastrado!"_s);
    TCad_Cadastro *dono = Dono();
    const QString cpf = dono ? dono->Campo(u"CNPJ_CPF"_s)->AsString() : QString();
    const bool ehCpf = !cpf.isEmpty() && digitos.mid(1, 10) == TPN_String::GetNumbersAndLetters(cpf).left(10);
    Campo(u"PIS_CPF"_s)->SetAsVariant(ehCpf ? Variant(cpf) : Variant::Null());
}

void TCad_CadastroFuncionario::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    ValidarCodigoBatidaMobile();
    ValidarAdmissao();
    ValidarEnderecoPrestacao();
    ValidarMatricula();
    ValidarPis();
    ValidarAdmissao();
}

// ---- clock links ------------------------------------------------------------------------------

const QStringList &TCad_FuncionarioREP::TextosOperacao()
{
    static const QStringList textos { u"Inclusão"_s, u"Alteração"_s, u"Não Enviar"_s, u"Excluir"_s };
    return textos;
}

void TCad_FuncionarioREP::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_FUNCIONARIO"_s, u"ID"_s });
    FDefTabela.TableName = u"REPN_USUARIO"_s;
    FDefTabela.Generator = u"GEN_REPN_USUARIO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select RU.*, Cad.RAZAO_SOCIAL as LKP_USUARIO, CF.MATRICULA as LKP_MATRICULA, "
                            "CF.PIS as LKP_PIS, Rel.DESCRICAO as LKP_RELOGIO from REPN_USUARIO RU "
                            "left join CADASTRO Cad on Cad.ID = RU.FK_FUNCIONARIO "
                            "left join CADASTRO_FUNCIONARIO CF on CF.FK_CADASTRO = RU.FK_FUNCIONARIO "
                            "left join REPN Rel on Rel.ID = RU.FK_RELOGIO "
                            "where RU.FK_FUNCIONARIO = :FK_FUNCIONARIO order by Cad.RAZAO_SOCIAL"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_FUNCIONARIO"_s;
    using enum TTipoLookup;
    FDefTabela.AddLookup(u"CADASTRO_FUNCIONARIO"_s, u"FK_CADASTRO"_s, u"PIS"_s, u"FK_FUNCIONARIO"_s,
        u"LKP_PIS"_s, ftString, 14, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO_FUNCIONARIO"_s, u"FK_CADASTRO"_s, u"MATRICULA"_s, u"FK_FUNCIONARIO"_s,
        u"LKP_MATRICULA"_s, ftString, 20, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_FUNCIONARIO"_s, u"LKP_USUARIO"_s,
        ftString, 150, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"REPN"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_RELOGIO"_s, u"LKP_RELOGIO"_s, ftString, 150,
        {}, false, TpLk_Generico);
}

void TCad_FuncionarioREP::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FMatriculaVerificar = Variant(0);
    TField *operacao = Campo(u"OPERACAO"_s);
    TTextosCampo::Ligar(*operacao, TextosOperacao());
    FDtSet->OnNewRecord = [this](TDataSet *) {
        FMatriculaVerificar = Variant(0);
        Campo(u"OPERACAO"_s)->SetAsInteger(0);
    };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_FuncionarioREP::ValidarMatriculaNoRelogio()
{
    const int numero = FMatriculaVerificar.IsNull()
        ? Rtl::StrToInt(Campo(u"LKP_MATRICULA"_s)->AsString().trimmed())
        : FMatriculaVerificar.AsInteger();
    if (numero == 0)
        return;
    const Variant outro = TBaseDadosPadrao::BD()->GetLookup(Variant(numero), kMatriculaInteira,
        u"CADASTRO_FUNCIONARIO CF join CADASTRO Cad on Cad.ID = CF.FK_CADASTRO "
        "join REPN_USUARIO RpU on RpU.FK_FUNCIONARIO = CF.FK_CADASTRO "
        "join REPN Rel on Rel.ID = RpU.FK_RELOGIO"_s,
        u"CF.ID"_s,
        u"Cad.STATUS = 1 and Rel.FUNC_MULTI_EMPRESA = 'S' and CF.FK_CADASTRO <> "_s
            + IdTexto(*Campo(u"FK_FUNCIONARIO"_s)) + u" and RpU.FK_RELOGIO = "_s
            + IdTexto(*Campo(u"FK_RELOGIO"_s)),
        nullptr, false);
    if (!outro.IsNull())
        throw TExceptionValidacao(u"Não é possivel cadastrar este ponto neste funcionário pois já existe\r\n"
                                  "outro funcionário vinculado com a mesma matricula neste ponto!"_s);
}

// The other rows of the record set, the pending deletions left out.
void TCad_FuncionarioREP::RecusarRelogioRepetido()
{
    const Variant relogio = Campo(u"FK_RELOGIO"_s)->AsVariant();
    const bool editando = FDtSet->State() == dsEdit;
    const TBookmark atual = editando ? FDtSet->GetBookmark() : TBookmark {};
    TAbsMemDataSet outros;
    outros.CloneCursor(*FDtSet);
    for (outros.First(); !outros.Eof(); outros.Next()) {
        if ((editando && outros.GetBookmark() == atual)
            || TRegStatus(outros.FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Deleting)
            continue;
        if (outros.FieldByName(u"FK_RELOGIO"_s).AsVariant() == relogio)
            throw TExceptionValidacao(u"Esse funcionário já está ligado com esse REP!"_s);
    }
}

void TCad_FuncionarioREP::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    if (TextoVazio(*Campo(u"FK_RELOGIO"_s)))
        throw TExceptionValidacao(u"Informe o Relógio Ponto!"_s);
    ValidarMatriculaNoRelogio();
    RecusarRelogioRepetido();
}
