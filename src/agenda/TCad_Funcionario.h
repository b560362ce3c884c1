#pragma once
// The house's staff: the employee's party row (TCad_Funcionario, CADASTRO flagged
// CHK_FUNCIONARIO), its employee data (TCad_CadastroFuncionario, CADASTRO_FUNCIONARIO:
// registration, PIS, admission, department, role, work schedule, mobile punch options) and
// its links to the electronic time clocks (TCad_FuncionarioREP, REPN_USUARIO). The employee
// data and the clock links are details of the party record and are saved with it.
//
// The uniqueness checks (mobile punch code, registration, PIS, clock link) read the database
// itself, never the lookup memory, so a duplicate saved a moment ago elsewhere is caught.

#include "customers/TCad_Cadastro.h"
#include "customers/TCad_FuncionarioDados.h"

#include <QStringList>

class TCad_Funcionario : public TCad_Cadastro {
    Q_OBJECT

public:
    using TCad_Cadastro::TCad_Cadastro;

    // "Interno", "Externo" (TIPO_VENDEDOR).
    static const QStringList &TextosTipoVendedor();

    // The picture file as JPEG into FOTO (the record in edit or insert); a picture of another
    // format is converted. Raises TExceptionValidacao for a file that holds no picture.
    void CarregaImagem(const QString &pPath);

protected:
    void CreateAfter() override;

    void CampoAlterado(TField *Sender) override;
    void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText) override;
    void CampoSetTexto(TField *Sender, const QString &pText) override;
    void DataSetNewRecord(TDataSet *pDataSet) override;
    void DataSetBeforePost(TDataSet *pDataSet) override;
};

// TUtilizaPontoMobile, in stored order.
enum class TUtilizaPontoMobile : quint8 { Nao, EmpresaEFuncionario, SomenteEmpresa, SomenteFuncionario };

class TCad_CadastroFuncionario : public TCad_FuncionarioDados {
    Q_OBJECT

public:
    using TCad_FuncionarioDados::TCad_FuncionarioDados;

    // The captions of UTILIZA_PONTO_MOBILE (TUtilizaPontoMobile) and PERMITE_REGISTRAR_BATIDA.
    static const QStringList &TextosUtilizaPontoMobile();
    static const QStringList &TextosPermiteRegistrarBatida();

    // Switches the check digit test of the PIS off or on; the uniqueness test always runs.
    bool ValidaPis() const { return FValidaPis; }
    void SetValidaPis(bool pValidaPis) { FValidaPis = pValidaPis; }

    // Forgets the service address when it belongs to another party than pEmpresaID: a screen
    // calls it when the employee's company changes.
    void LimparEndPrestacaoServico(int pEmpresaID);

protected:
    void CreateAfter() override;
    // The change of PIS: the number typed is shown masked, 11 digits with a leading 0.
    void SetupFieldEvents(TField *Sender);

    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);

private:
    TCad_Cadastro *Dono() const;
    void ValidarCodigoBatidaMobile();
    void ValidarAdmissao();
    void ValidarEnderecoPrestacao();
    void ValidarMatricula();
    bool VinculadoAoRelogio();
    void ValidarPis();
    QString CondicaoOutraLinha(const QString &pCampoID) const;

    bool FValidaPis = true;
};

class TCad_FuncionarioREP : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // "Inclusão", "Alteração", "Não Enviar", "Excluir": what is to be sent to the clock.
    static const QStringList &TextosOperacao();

    // The registration number to check on save: Null checks the row's LKP_MATRICULA, 0 checks
    // none. 0 after creation and on every new row.
    const Variant &MatriculaVerificar() const { return FMatriculaVerificar; }
    void SetMatriculaVerificar(const Variant &pMatricula) { FMatriculaVerificar = pMatricula; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;

    virtual void DataSetBeforePost(TDataSet *pDataSet);

private:
    void ValidarMatriculaNoRelogio();
    void RecusarRelogioRepetido();

    Variant FMatriculaVerificar = Variant(0);
};
